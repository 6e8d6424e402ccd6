#pragma once

#include <libyx/yx_host_types.h>

#include <string>
#include <vector>

/// One callback message as the host received it.
struct YXTestMessage
{
    YXMessage message;
    unsigned long argument1;
    unsigned long argument2;
};

/// Records the workspace's callback messages. Register it with
/// `registerYXCallback(&recorder, YXTestCallbackRecorder::callback)`; for the two requests that
/// expect the host to fill a path list (4 and 5) it adds the paths of m_pathsToOffer.
class YXTestCallbackRecorder
{
public:
    static void callback(unsigned long context, YXMessage message, unsigned long argument1,
                         unsigned long argument2);

    /// The messages of the given kind, in arrival order.
    std::vector<YXTestMessage> messagesOf(YXMessage message) const;

    std::vector<YXTestMessage> m_messages;
    /// Paths offered for messages 4 and 5; they stay alive as long as the recorder.
    std::vector<std::string> m_pathsToOffer;
    /// The URLs received with message 6, copied during the call.
    std::vector<std::string> m_openedURLs;
};
