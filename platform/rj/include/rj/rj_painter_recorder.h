#pragma once

#include <rj/rj_types.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class RJObject;

/// One painter operation as a recorder saw it.
struct RJPaintRecord
{
    /// The object the painter was made for (null for a painter made without an object).
    const RJObject* object = nullptr;
    /// The operation's name as in RJPainter ("addRect", "fill", "drawText" ...).
    std::string operation;
    /// The numeric arguments in declaration order (points and rectangles flattened: x, y, width, height;
    /// a colour as r, g, b, a; flags as 0 or 1). drawText: the rectangle, the two alignment codes, the
    /// font size and the text colour.
    std::vector<double> arguments;
    /// The text of drawText and the path of drawImage's picture; empty otherwise.
    std::string text;
    /// The painter's colour, line width and fill rule when the operation ran (what a fill or stroke used).
    RJColor color;
    double lineWidth = 1.0;
    int fillRule = 0;
    /// Whether a gradient was the painter's source when the operation ran.
    bool gradient = false;
};

/// Collects the operations of every painter made with a configuration that carries it
/// (RJPaintConfig::setRecorder), in the order they ran. For tests that assert what an object paints
/// without comparing pixels:
///
///     RJPaintRecorder recorder;
///     RJPaintConfig config;               // no target: record instead of drawing
///     config.setRecorder(&recorder);
///     RJControl control;                  // the use cases the objects look at
///     control.setUseCases({0});
///     config.setControl(&control);
///     rjPaintObject(&config, diagram, diagram->getBoundingRect());
///     recorder.find("drawText", label);   // what the label drew, in the label's own space
class RJPaintRecorder
{
public:
    void record(RJPaintRecord record) { m_records.push_back(std::move(record)); }
    const std::vector<RJPaintRecord>& getRecords() const { return m_records; }
    void clear() { m_records.clear(); }

    /// The records made by painters of object, in order.
    std::vector<RJPaintRecord> recordsOf(const RJObject* object) const;
    /// The operation names, in order, of object's painters (of every painter when object is null).
    std::vector<std::string> operations(const RJObject* object = nullptr) const;
    /// How many records name operation (for object only when it is not null).
    std::size_t count(const std::string& operation, const RJObject* object = nullptr) const;
    /// The first record of operation (for object only when it is not null); null when there is none.
    const RJPaintRecord* find(const std::string& operation, const RJObject* object = nullptr) const;

private:
    std::vector<RJPaintRecord> m_records;
};
