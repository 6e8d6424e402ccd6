#pragma once

#include <cstdint>
#include <string>

namespace BH
{
namespace JsonForwardCompatible
{
/// Compatibility state of a savable object, as the forward-compatible JSON engine judges it.
enum State : int32_t
{
    /// Fully understood by this version (the state of every object made by this version).
    Compatible = 0,
    /// Loaded, but the file held parts this version does not understand (they are kept for saving).
    PartiallyCompatible = 1,
    /// Of a kind this version cannot use; a placeholder wraps it on a diagram.
    Incompatible = 2,
    /// Not known at all, e.g. a model object asked for while no model provider is set.
    Unknown = 3,
};
} // namespace JsonForwardCompatible
} // namespace BH

/// Opaque context of one save or load run of the forward-compatible JSON engine; handlers only keep and
/// pass on pointers to it.
struct STJsonForwardCompatibleContext;

/// The compatibility part of every savable object: its object UUID and its compatibility state.
class IBKJsonForwardCompatible
{
public:
    virtual ~IBKJsonForwardCompatible() = default;
    virtual const std::string& getObjectUUID() const = 0;
    virtual void setObjectUUID(const std::string& uuid) = 0;
    virtual BH::JsonForwardCompatible::State getCompatibleState() const = 0;
    virtual void setCompatibleState(BH::JsonForwardCompatible::State state) = 0;
    /// What the engine kept of the object's last loaded record because this version does not understand
    /// it (unknown keys, newer version blocks, records of unknown kinds), as JSON text; "" when nothing
    /// was kept. The engine writes it back on the next save. Only the engine reads or sets it.
    virtual const std::string& getForwardCompatibleData() const = 0;
    virtual void setForwardCompatibleData(std::string data) = 0;
};

/// The usual implementation: an empty UUID and state Compatible until set. Meant to be a (virtual) base of
/// savable classes; default-constructible so that virtual inheritance needs no arguments.
class BKJsonForwardCompatible : public IBKJsonForwardCompatible
{
public:
    BKJsonForwardCompatible() = default;
    ~BKJsonForwardCompatible() override;

    const std::string& getObjectUUID() const override;
    void setObjectUUID(const std::string& uuid) override;
    BH::JsonForwardCompatible::State getCompatibleState() const override;
    void setCompatibleState(BH::JsonForwardCompatible::State state) override;
    const std::string& getForwardCompatibleData() const override;
    void setForwardCompatibleData(std::string data) override;

private:
    std::string m_objectUUID;
    std::string m_forwardCompatibleData;
    BH::JsonForwardCompatible::State m_compatibleState = BH::JsonForwardCompatible::Compatible;
};
