/*
 * Stores each host message as it arrives and, inside the same call, answers the path requests and
 * copies opened URLs; the recorder itself is reached through the context number.
 */
#include "yx_test_callback_recorder.h"

#include <vector>

void YXTestCallbackRecorder::callback(unsigned long context, YXMessage message, unsigned long argument1,
                                      unsigned long argument2)
{
    auto* recorder = reinterpret_cast<YXTestCallbackRecorder*>(context);
    recorder->m_messages.push_back({message, argument1, argument2});
    if ((message == YXMessage::RequestInsertImagePaths || message == YXMessage::RequestSaveImagePath) &&
        argument1 != 0)
    {
        auto* paths = reinterpret_cast<std::vector<const char*>*>(argument1);
        for (const std::string& path : recorder->m_pathsToOffer)
        {
            // The pushed pointers refer to strings in m_pathsToOffer, so that list must stay
            // unchanged while the receiver still reads them.
            paths->push_back(path.c_str());
            // A save request gets at most the first path, an insert request the whole list.
            if (message == YXMessage::RequestSaveImagePath)
                break;
        }
    }
    if (message == YXMessage::OpenURL && argument1 != 0)
        recorder->m_openedURLs.emplace_back(reinterpret_cast<const char*>(argument1));
}

std::vector<YXTestMessage> YXTestCallbackRecorder::messagesOf(YXMessage message) const
{
    std::vector<YXTestMessage> result;
    for (const YXTestMessage& m : m_messages)
        if (m.message == message)
            result.push_back(m);
    return result;
}
