#pragma once

#include "rj_text_block.h"

#include <rj/rj_text_service.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;
typedef struct _PangoFontMap PangoFontMap;
typedef struct _cairo_surface cairo_surface_t;

/// The default text service: Pango over cairo with the installed fonts. Layouts are made on a private
/// measuring context (a 1 x 1 image surface, no hinting of metrics), and drawing shows that very layout on
/// the target, so a block measures the same on every target and under every transform.
class RJTextPangoService final : public RJTextService
{
public:
    RJTextPangoService();
    ~RJTextPangoService() override;
    RJTextPangoService(const RJTextPangoService&) = delete;
    RJTextPangoService& operator=(const RJTextPangoService&) = delete;

    RJDoubleSize measureText(const RJTextLayoutRequest& request) override;
    void drawText(cairo_t* cr, const RJTextLayoutRequest& request, RJDoublePoint origin) override;
    /// The same for a block by reference: a block measured or laid out before is found without copying it.
    RJDoubleSize measureBlock(const RJTextBlockView& block);
    void drawBlock(cairo_t* cr, const RJTextBlockView& block, RJDoublePoint origin);

private:
    /// One measured block: the request and the family "Default" stood for when it was measured, with the
    /// hash of both (see Probe).
    struct MeasureKey
    {
        RJTextLayoutRequest request;
        std::string family;
        size_t hash = 0;
    };
    /// A block being looked up: the kept blocks are found by it without a MeasureKey being built, and its
    /// hash, taken once, serves both maps.
    struct Probe
    {
        const RJTextBlockView& block;
        const std::string& family;
        size_t hash = 0;
    };
    /// Valid until the next call (its family is the one kept below).
    Probe probeFor(const RJTextBlockView& block);
    static MeasureKey keyFor(const Probe& probe);
    struct MeasureKeyHash
    {
        using is_transparent = void;
        size_t operator()(const MeasureKey& key) const { return key.hash; }
        size_t operator()(const Probe& probe) const { return probe.hash; }
    };
    /// Equal keys are the same block in the same family (hash aside, which follows from them).
    struct MeasureKeyEqual
    {
        using is_transparent = void;
        bool operator()(const MeasureKey& a, const MeasureKey& b) const;
        bool operator()(const Probe& a, const MeasureKey& b) const;
        bool operator()(const MeasureKey& a, const Probe& b) const { return (*this)(b, a); }
    };

    struct LaidOut;
    /// The layout for the block, owned by the service and kept among the recently used ones (see
    /// m_layouts), so measuring a block and then drawing it, and every later repaint of it, lay it out once.
    /// Its offsetX is the logical left edge of the block, which is not 0 for centred or right-aligned text
    /// inside a width. Valid until the next call.
    const std::pair<const MeasureKey, LaidOut>& obtainLayout(const Probe& probe);
    /// A new layout for the block in the given font family (caller unrefs it).
    PangoLayout* createLayout(const RJTextBlockView& block, const std::string& family, double& offsetX,
                              RJDoubleSize& size);
    /// Sizes of blocks measured before: loading a diagram lays the same texts out again and again, and
    /// Pango's shaping is by far the dearest part of it. Bounded: emptied when it reaches kMaxMeasured,
    /// which holds the distinct texts of a diagram of some 100,000 objects (a bound a large diagram
    /// reaches would have every load and layout pass shape its texts anew).
    /// Kept in an open-addressed table of (hash, entry) slots rather than a node map: a load looks up
    /// thousands of different blocks, and each node a lookup walks is another cache miss.
    static constexpr size_t kMaxMeasured = 131072;
    struct Measured
    {
        MeasureKey key;
        RJDoubleSize size;
    };
    /// Eight bytes, so that the slots of a few thousand blocks stay in the nearer caches: a lookup reads
    /// the entry only when the tag (32 bits of the hash) matches.
    struct MeasuredSlot
    {
        uint32_t tag = 0;
        /// Index into m_measured plus one; 0 for an empty slot.
        uint32_t entry = 0;
    };
    const Measured* findMeasured(const Probe& probe) const;
    void keepMeasured(const MeasureKey& key, RJDoubleSize size);
    /// Doubles the slots and places every kept entry again.
    void growMeasuredSlots();
    size_t firstMeasuredSlot(size_t hash) const;
    std::vector<Measured> m_measured;
    /// A power of two, at least twice the kept entries (so probes stay short) and at most twice
    /// kMaxMeasured: it grows with what is measured instead of spreading a few entries over the largest
    /// table.
    std::vector<MeasuredSlot> m_measuredSlots;
    int m_measuredSlotBits = 0;

    /// Laid-out blocks, most recently used first: a repaint draws the texts of the last one again, and
    /// shaping them anew each time would be most of its cost. Bounded (least recently used goes first),
    /// but the bound follows the texts that are drawn again: a pass over more texts than it holds would
    /// push out every layout before its next use and lay everything out on every repaint. So the hashes of
    /// the blocks pushed out lately are remembered, and when many of them come back the bound doubles,
    /// up to kMaxLayouts. Texts drawn once (scrolling over a large diagram) never come back and leave it.
    struct LaidOut
    {
        PangoLayout* layout = nullptr;
        double offsetX = 0.0;
        RJDoubleSize size;
        std::list<const MeasureKey*>::iterator use;
    };
    static constexpr size_t kFirstLayoutBound = 8192;
    static constexpr size_t kMaxLayouts = 131072;
    void forgetOldestLayout();
    /// Notes a block laid out anew; grows the bound when it is one pushed out lately.
    void noteLayoutMiss(size_t hash);
    std::unordered_map<MeasureKey, LaidOut, MeasureKeyHash, MeasureKeyEqual> m_layouts;
    std::list<const MeasureKey*> m_layoutUse;
    size_t m_layoutBound = kFirstLayoutBound;
    /// The hashes of the last 4 * m_layoutBound blocks pushed out, oldest first, with a count per hash.
    std::deque<size_t> m_pushedOut;
    std::unordered_map<size_t, uint32_t> m_pushedOutCount;
    /// Misses since the bound last changed that were blocks pushed out lately.
    size_t m_layoutRefaults = 0;

    /// The family the last font name stood for, and its hash: nearly every block of a diagram is in
    /// one font, and resolving and hashing its family for each block was a good part of a lookup. Read
    /// again for another name or when the application's families change.
    std::string m_familyFontName;
    std::string m_family;
    size_t m_familyHash = 0;
    uint64_t m_familyGeneration = 0;
    bool m_familyKept = false;

    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cairo = nullptr;
    PangoFontMap* m_fontMap = nullptr;
    PangoContext* m_context = nullptr;
};
