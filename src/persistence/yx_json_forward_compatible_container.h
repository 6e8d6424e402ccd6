#pragma once

// What the three containers (diagram, layer, group) share when they are saved and loaded: which objects
// they save, their child pairs, their "DiagramObjects" reference list, and the placing of loaded children
// through the references.
// Private to the persistence layer.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <libyx/yx_export.h>
#include <bh/bh_json_forward_compatible_handler.h>
#include <rj/rj_geometry.h>

class IBLJsonValue;
class YXDiagramObject;
class YXDiagramUnknownObject;
enum class YXDiagramObjectType : int32_t;
class YXWorkspace;

/// Whether a container saves one of its objects: not while it is being drawn, and only when the workspace
/// delegate accepts it for this run (without a delegate every object is saved).
YX_EXPORT bool yxShouldSaveDiagramObject(YXWorkspace* workspace, STJsonForwardCompatibleContext* context,
                               YXDiagramObject* object);

/// The modification test of every save handler: the workspace delegate's answer for the object and its
/// UUID; true without a delegate or object (an unknown state is saved).
YX_EXPORT bool yxIsObjectModified(YXWorkspace* workspace, IBKJsonForwardCompatible* object);

/// Appends the child pair that saves the object: a placeholder stands for the object it wraps; an
/// "Unknown item" adds the record it keeps (written back as it was loaded) or nothing. An object type
/// outside 0-24 is a broken invariant.
YX_EXPORT void makeChildPairOfObjIntoList(YXDiagramObject* object,
                                std::vector<BHJsonForwardCompatibleChildPair>& pairs);

/// The type identifier a child record of an object of that type travels under (1-24; others are a
/// broken invariant and give "").
YX_EXPORT const std::string& yxObtainChildRecordTypeID(YXDiagramObjectType type);

/// The objects one container record saves, listed once: its "DiagramObjects" writer lists them, writes
/// their references and makes their child pairs in one pass, and the children that follow in the same
/// record take those pairs (one pass over the objects and one answer of the delegate per object, and the
/// two lists agree).
class YX_EXPORT YXSavedObjectList
{
public:
    /// Lists the candidates that yxShouldSaveDiagramObject accepts, in order: writes their references
    /// into value (an entry each: name, rectangle, proportions, lock, UUID) and keeps their child pairs.
    void writeReferences(IBLJsonValue* value, const std::vector<YXDiagramObject*>& candidates,
                         YXWorkspace* workspace, STJsonForwardCompatibleContext* context);
    /// The child pairs kept, else those of `obtain()` when no references were written; the pairs are let
    /// go.
    std::vector<BHJsonForwardCompatibleChildPair>
    takeChildPairs(const std::function<std::vector<YXDiagramObject*>()>& obtain);

private:
    std::vector<BHJsonForwardCompatibleChildPair> m_pairs;
    bool m_listed = false;
};

/// The save handler of a child pair from the workspace's factory (an identifier outside the handler
/// table is a broken invariant); null when the factory has no handler of that kind.
YX_EXPORT IBPJsonForwardCompatibleSaveHandler*
yxCreateChildObjectSaveHandler(YXWorkspace* workspace, STJsonForwardCompatibleContext* context,
                               const BHJsonForwardCompatibleChildPair& child);
/// Whether a container whose own kinds are `exactTypeIDs` holds a child of that kind: those identifiers
/// exactly, or the prefixes "YXDiagramShape" and "YXDiagramModelObject" in any case.
YX_EXPORT bool yxContainerHoldsKind(std::string_view typeID, std::initializer_list<const char*> exactTypeIDs);
/// The load handler of a child record of a container whose own kinds are `exactTypeIDs`; null for a kind
/// the container cannot hold (a root kind included), an identifier this library does not know or a kind
/// the factory has no handler for. The record is then kept as it was, to be written back.
YX_EXPORT IBPJsonForwardCompatibleLoadHandler* yxCreateChildObjectLoadHandler(YXWorkspace* workspace,
                                                                    STJsonForwardCompatibleContext* context,
                                                                    const std::string& typeID,
                                                                    std::initializer_list<const char*> exactTypeIDs);
/// One new save handler without object per identifier (those the factory has).
YX_EXPORT std::unordered_map<std::string, IBPJsonForwardCompatibleSaveHandler*>
yxObtainChildSaveHandlers(YXWorkspace* workspace, STJsonForwardCompatibleContext* context,
                          std::initializer_list<const char*> typeIDs);

/// The references a container reads ("DiagramObjects") before its children arrive, and their resolution
/// in the container's onDone (an entry whose object did not load becomes an "Unknown item" placeholder).
class YX_EXPORT YXContainerReferenceLoader
{
public:
    YXContainerReferenceLoader();
    ~YXContainerReferenceLoader();
    YXContainerReferenceLoader(const YXContainerReferenceLoader&) = delete;
    YXContainerReferenceLoader& operator=(const YXContainerReferenceLoader&) = delete;

    /// The "DiagramObjects" reader: replaces the pending references by the entries' names, rectangles,
    /// flags and UUIDs (a member an entry lacks takes a new placeholder's value). Entries without a UUID, and repeats of a UUID, name no
    /// object and are skipped. Returns true. The texts are held as views into value's document, which must
    /// outlive the next resolve (the engine's document lives through the whole load).
    bool readReferences(const IBLJsonValue* value);

    /// Places one object per pending reference, in order, through place: the child of that UUID when
    /// one of a kind the container holds loaded (yxContainerHoldsKind), inside an "Incompatible Item" when that child is of an
    /// incompatible kind, else a new placeholder with the entry's fields as an "Unknown item" (which takes over the record
    /// the container kept for that UUID). A placed object takes the entry's name, rectangle and flags.
    /// Children no reference names are deleted, as are the container's other kept records.
    void resolve(IBKJsonForwardCompatible* container, const BHJsonForwardCompatibleChildren& children,
                 std::initializer_list<const char*> exactTypeIDs,
                 const std::function<void(YXDiagramObject*)>& place);

    size_t pendingCount() const { return m_pending.size(); }

private:
    // One entry as read; a placeholder object is made only for an entry whose object did not load.
    struct Reference
    {
        std::string_view uuid;
        std::string_view name;
        RJRect rect;
        bool inProportions = false;
        bool locked = false;
    };
    std::vector<Reference> m_pending;
    // The placeholder's name, which references without a name of their own view.
    std::string m_defaultName;
};
