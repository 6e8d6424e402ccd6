#pragma once

#include "bh/bh_json_forward_compatible.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class IBLJsonValue;

/// What a save handler tells the engine about its object: the three texts of the record's meta block
/// ("ObjectName", "ObjectTypeID", "ObjectTypeDisplayName").
struct STJsonForwardCompatibleObjectMeta
{
    std::string objectName;
    std::string objectTypeID;
    std::string objectTypeDisplayName;
};

/// A child object to save, as its compatibility part, with the type identifier its record travels under
/// (on load the identifier selects the child's handler).
using BHJsonForwardCompatibleChildPair = std::pair<IBKJsonForwardCompatible*, std::string>;

/// The loaded children of one object: (type identifier, child), one entry per child that loaded, in the
/// order of the records. A flat list: an object of thousands of children gets them without a node each.
/// The identifiers view the document being loaded: valid while the onDone or onRootDone given them runs.
using BHJsonForwardCompatibleChildren = std::vector<std::pair<std::string_view, IBKJsonForwardCompatible*>>;

/// The property handlers of one format version of one kind: per property name a writer (save) or a reader
/// (load), and three optional callbacks. Made with new by a handler and owned by the engine, which deletes
/// it after the version block is written or read.
///
/// The engine calls, for one version block: the begin callback, then the property handlers in the order
/// of the schema's keys (a writer with the JSON value to fill, a reader with the stored value, which has
/// the JSON kind of the schema's example), then the end callback, then the resource-file callback.
class BKPropertyHandlerCollection
{
public:
    using SaveHandler = std::function<void(IBLJsonValue*)>;
    using LoadHandler = std::function<bool(IBLJsonValue*)>;
    using Callback = std::function<void()>;
    /// File name -> full path of each file that belongs to the document. On save the engine embeds the
    /// files; on load it writes the embedded files of these names to these paths.
    using ResourceFilesCallback = std::function<std::unordered_map<std::string, std::string>()>;

    BKPropertyHandlerCollection();
    virtual ~BKPropertyHandlerCollection();
    BKPropertyHandlerCollection(const BKPropertyHandlerCollection&) = delete;
    BKPropertyHandlerCollection& operator=(const BKPropertyHandlerCollection&) = delete;

    /// The writer registered under name; an empty one when none is. The reference stays valid until the
    /// collection is changed or destroyed (the engine calls each writer right away, without a copy).
    virtual const SaveHandler& obtainSavePropertyHandler(std::string_view name) const;
    /// The reader registered under name; an empty one when none is. Valid like the writer's.
    virtual const LoadHandler& obtainLoadPropertyHandler(std::string_view name) const;

    /// Registers a writer; a name already present keeps its first writer.
    void addSavePropertyHandler(std::string_view name, SaveHandler handler);
    /// Registers a reader; a name already present keeps its first reader.
    void addLoadPropertyHandler(std::string_view name, LoadHandler handler);

    /// Called before the block's properties.
    const Callback& getBeginCallback() const { return m_beginCallback; }
    void setBeginCallback(Callback callback) { m_beginCallback = std::move(callback); }
    /// Called after the block's properties.
    const Callback& getEndCallback() const { return m_endCallback; }
    void setEndCallback(Callback callback) { m_endCallback = std::move(callback); }
    const ResourceFilesCallback& getResourceFilesCallback() const { return m_resourceFilesCallback; }
    void setResourceFilesCallback(ResourceFilesCallback callback)
    {
        m_resourceFilesCallback = std::move(callback);
    }

private:
    // One property's writer and reader: a collection is used for one direction, and one list serves both.
    // One registration: a writer or a reader (an empty one counts too). A name registered again gets
    // another entry, which the search never reaches: the first one of its kind answers.
    struct Entry
    {
        explicit Entry(std::string_view name);

        std::string_view name() const
        {
            return std::string_view(length <= kShortName ? shortName : longName.get(), length);
        }

        SaveHandler save;
        LoadHandler load;
        // The name: in the entry when it fits, as nearly every name does, else allocated.
        static constexpr size_t kShortName = 22;
        std::unique_ptr<char[]> longName;
        uint32_t length = 0;
        char shortName[kShortName];
        bool hasSave = false;
        bool hasLoad = false;
    };
    /// The first entry of name that has a handler of the kind registered (Entry::hasSave or hasLoad), or
    /// null.
    template <bool Entry::*registered> const Entry* findEntry(std::string_view name) const;
    /// A new entry of name, after the others.
    Entry& appendEntry(std::string_view name);

    Entry* inlineEntries() { return std::launder(reinterpret_cast<Entry*>(m_inlineStorage)); }
    const Entry* inlineEntries() const
    {
        return std::launder(reinterpret_cast<const Entry*>(m_inlineStorage));
    }

    // A block has a dozen properties at most: a flat list, searched in order, costs less to fill and to
    // search than a hash map, and registering appends without a search. A collection is made for every
    // block of every record, so the first entries live in the collection itself (most blocks need no more)
    // and only the rest in an allocated list. They are made as they are registered: most blocks register
    // one or two, and making and destroying all of them would cost more than the block's reading.
    static constexpr size_t kInlineEntries = 8;
    alignas(Entry) unsigned char m_inlineStorage[kInlineEntries * sizeof(Entry)];
    size_t m_inlineCount = 0;
    std::vector<Entry> m_moreEntries;
    Callback m_beginCallback;
    Callback m_endCallback;
    ResourceFilesCallback m_resourceFilesCallback;
};

/// Saves one object for the engine. Everything it returns with new (collections, child handlers, the map
/// of child handlers and its handlers) is owned by the engine.
class IBPJsonForwardCompatibleSaveHandler
{
public:
    virtual ~IBPJsonForwardCompatibleSaveHandler() = default;

    virtual STJsonForwardCompatibleObjectMeta obtainObjectMeta() = 0;
    /// The object saved; null when the handler has none (the engine then refuses the save).
    virtual IBKJsonForwardCompatible* obtainObject() = 0;
    /// The schema template: a JSON array of the meta block and one block per version, oldest first. The
    /// engine reads the text right away (a handler's kind mostly returns one long-lived text); the reference
    /// need only stay valid until the handler is called again or destroyed.
    virtual const std::string& obtainJsonSchema() = 0;
    virtual std::vector<std::string> obtainReusableJsonSchemas() = 0;
    /// A new collection of the writers of one version; asked only for versions the schema lists.
    virtual BKPropertyHandlerCollection* obtainSavePropertyHandlerCollection(const std::string& version) = 0;
    /// The children to save, in order.
    virtual std::vector<BHJsonForwardCompatibleChildPair> obtainChildObjectPairs() = 0;
    /// A new handler for one child of obtainChildObjectPairs.
    virtual IBPJsonForwardCompatibleSaveHandler*
    createChildObjectSaveHandler(BHJsonForwardCompatibleChildPair child) = 0;
    /// A new handler without object for every handler class that can appear among the children.
    virtual std::unordered_map<std::string, IBPJsonForwardCompatibleSaveHandler*>
    obtainAllChildHandlers() = 0;
    virtual bool isObjectModified() = 0;
    /// After the object's record is complete. A root's record holds no children there: they are written
    /// out as they are saved, and its "Children" reads as an empty array.
    virtual void onDone(const IBLJsonValue* json) = 0;
    /// After a root and everything under it is saved, with those objects (the root first).
    virtual void onRootDone(const std::vector<IBKJsonForwardCompatible*>& objects) = 0;
};

/// Loads one object for the engine. Collections and child handlers it returns are owned by the engine.
class IBPJsonForwardCompatibleLoadHandler
{
public:
    virtual ~IBPJsonForwardCompatibleLoadHandler() = default;

    /// The schema template, as the save handler's (the same lifetime of the reference).
    virtual const std::string& obtainJsonSchema() = 0;
    virtual std::vector<std::string> obtainReusableJsonSchemas() = 0;
    /// The object to load into; when null the engine asks createObject.
    virtual IBKJsonForwardCompatible* obtainExistingObject() = 0;
    /// A new object with its defaults. The engine owns it until the parent's onDone (which adopts it) or,
    /// for a root, until the load returns it to its caller; a failed load deletes it.
    virtual IBKJsonForwardCompatible* createObject() = 0;
    /// For a version the schema lists but the record lacks.
    virtual void setupDefaultValues(IBKJsonForwardCompatible* object, const std::string& version) = 0;
    /// The record's meta "ObjectName" (when it is a text), before its blocks are read. Most objects carry
    /// their name in a block or in their parent's reference and ignore it.
    virtual void loadObjectName(IBKJsonForwardCompatible* object, std::string_view name)
    {
        (void)object;
        (void)name;
    }
    /// A new collection of the readers of one version, writing into object.
    virtual BKPropertyHandlerCollection* obtainLoadPropertyHandlerCollection(IBKJsonForwardCompatible* object,
                                                                             const std::string& version) = 0;
    /// A new handler for a child record of that type identifier; null when this version has none (the
    /// engine then keeps the record, see the engine's header).
    virtual IBPJsonForwardCompatibleLoadHandler* createChildObjectLoadHandler(const std::string& typeID) = 0;
    /// After the object's properties and all its children are loaded. The object adopts the children:
    /// from here on they are the object's to place or delete.
    virtual void onDone(IBKJsonForwardCompatible* object,
                        const BHJsonForwardCompatibleChildren& children) = 0;
    /// After a root's onDone.
    virtual void onRootDone(IBKJsonForwardCompatible* object,
                            const BHJsonForwardCompatibleChildren& children) = 0;
};

/// Base of the engine's factories.
class IBPFactory
{
public:
    virtual ~IBPFactory() = default;
};

/// Hands out the root handlers of a save or load run by handler type.
class IBPJsonForwardCompatibleSaveLoadHandlerFactory : public IBPFactory
{
public:
    /// A new save handler (owned by the caller), or null for a type the factory does not serve.
    virtual IBPJsonForwardCompatibleSaveHandler* createSaveHandler(int type,
                                                                   STJsonForwardCompatibleContext* context,
                                                                   IBKJsonForwardCompatible* object) = 0;
    /// A new load handler (owned by the caller), or null for a type the factory does not serve.
    virtual IBPJsonForwardCompatibleLoadHandler* createLoadHandler(int type,
                                                                   STJsonForwardCompatibleContext* context,
                                                                   IBKJsonForwardCompatible* object) = 0;
};
