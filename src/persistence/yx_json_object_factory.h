#pragma once

// The factory that recreates the library's objects by class name when member-wise JSON is read: what a
// host passes to loadJsonString to restore a diagram.

#include <libyx/yx_export.h>

#include <string>

#include <rj/rj_json_object_factory.h>

/// Recreates the library's objects by class name while member-wise JSON is read (children named in an
/// undo snapshot or a paste). The framework's own types are asked first; then a new, default-constructed
/// object of the library class of that name; null for any other name. The objects made are owned by the
/// caller (in practice the parent that adopts them).
class YX_EXPORT YXJsonObjectFactory : public RJJsonObjectFactory
{
public:
    YXJsonObjectFactory() = default;
    ~YXJsonObjectFactory() override;

    RJJsonObject* customCreate(const std::string& typeID) override;
};
