#pragma once

// The test host's clipboard: a copy is saved as one diagram document with the library's engine, and a
// paste loads it back into a temporary diagram of the workspace, as a real host does.

#include <libyx/iyx_data_provider.h>

#include <bh/bh_json_forward_compatible_engine.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

class BLJson;
class YXTestDataProvider;

/// The payload of a copy: the object identifiers, the model-object identifiers and the document of the
/// copied diagram holding only what the filter accepts. The diagram is the one of the provider's
/// clipboard workspace that the filter accepts.
std::string yxTestComposeCopyData(YXTestDataProvider& provider, const IYXDataProvider::CopyFilter& filter,
                                  const std::vector<void*>& modelHandles, const std::vector<std::string>& identifiers);
/// Reads such a payload into a new diagram of the clipboard workspace (the caller frees it through the
/// workspace); with the provider's duplicate switch every copied model object gets a duplicate, recorded
/// in `infos`. Null for a payload it cannot read.
IBKJsonForwardCompatible* yxTestReadCopyData(YXTestDataProvider& provider, const std::string& payload,
                                             std::map<std::string, YXModelObjectCopyPasteInfo>& infos,
                                             std::vector<std::string>& identifiers, IYXDataProvider::UndoClosure& undo,
                                             IYXDataProvider::UndoClosure& redo, IYXDataProvider::Subjects& subjects);
/// The payload as a host that pastes only some of the copied objects hands it over: the same document,
/// its list of objects to paste replaced by `identifiers`.
std::string yxTestCopyDataNaming(const std::string& payload, const std::vector<std::string>& identifiers);
/// The payload with its document edited (a payload without a readable document is returned unchanged).
std::string yxTestCopyDataEdited(const std::string& payload, const std::function<void(BLJson&)>& edit);
/// The copy filter a clipboard save carries as its run's user data; null for any other run.
const IYXDataProvider::CopyFilter* yxTestCopyFilterOfContext(STJsonForwardCompatibleContext* context);
