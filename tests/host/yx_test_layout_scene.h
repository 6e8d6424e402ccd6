#pragma once

// Scenes for automatic-layout tests and benchmarks: boxes at given rectangles bound to tables of the test
// host's model, relations through the model's foreign keys, free lines, groups, layers and locks; and a
// seeded generator of whole schemas built from them.

#include "yx_test_host.h"

#include <libyx/lines/yx_diagram_line.h>
#include <libyx/lines/yx_diagram_relation.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/shapes/yx_diagram_group.h>
#include <libyx/shapes/yx_diagram_layer.h>

#include <map>
#include <string>
#include <vector>

/// Builds one diagram of the host, object by object, the way the canvas adopts objects.
class YXTestLayoutScene
{
public:
    explicit YXTestLayoutScene(YXTestHost& host);

    /// A table of the model (one key field "id") and its box at the rectangle.
    YXDiagramTable* table(const std::string& name, RJRect rect);
    /// A foreign key of the model from `referencing` to `referenced` (the same table for a self
    /// reference) and its relation line, attached at both ends.
    YXDiagramRelation* relation(YXDiagramTable* referencing, YXDiagramTable* referenced);
    /// An elbow connector attached at both ends (a plain connector, not a relation).
    YXDiagramLine* connector(const std::string& name, YXDiagramObject* from, YXDiagramObject* to);
    /// A plain line with free ends (diagram coordinates).
    YXDiagramLine* freeLine(const std::string& name, RJPoint from, RJPoint to);
    /// A group of the top-level objects; a layer at the rectangle holding the top-level objects.
    YXDiagramGroup* group(const std::string& name, const std::vector<YXDiagramObject*>& members);
    YXDiagramLayer* layer(const std::string& name, RJRect rect, const std::vector<YXDiagramObject*>& members);
    void lock(YXDiagramObject* object);

    YXTestHost& m_host;
    YXDiagram* m_diagram;
    YXTestDiagramDelegate* m_delegate;
};

/// What the schema generator makes.
struct YXTestSchemaOptions
{
    int tables = 20;
    unsigned seed = 1;
    /// Groups of tables joined by relations; relations never join two components.
    int components = 4;
    /// About this many relations per table (a spanning tree per component, then random extra ones).
    double relationsPerTable = 1.5;
    bool layers = false;
    bool groups = false;
    bool locks = false;
    bool selfRelations = false;
};

struct YXTestSchema
{
    std::vector<YXDiagramTable*> tables;
    std::vector<YXDiagramRelation*> relations;
    std::vector<YXDiagramGroup*> groups;
    std::vector<YXDiagramLayer*> layers;
    std::vector<YXDiagramObject*> locked;
};

/// A schema of `options.tables` tables (120 x 80, in a grid of cells 200 x 140, so that they start
/// apart) with relations inside components; optionally one layer per component of the first ones,
/// groups of two neighbouring tables, locked tables and self references. The same seed gives the
/// same schema.
YXTestSchema yxTestGenerateSchema(YXTestLayoutScene& scene, const YXTestSchemaOptions& options);

/// What layout tests read back: an object's rectangle and a line's vertices in diagram coordinates, and
/// whether a point lies on a box (its border within 2 units).
RJRect yxTestGlobalRect(YXDiagramObject* object);
std::vector<RJPoint> yxTestGlobalVertices(YXDiagramLine* line);
bool yxTestTouches(RJPoint point, YXDiagramObject* box);

/// What is wrong with the drawn paths of the diagram's connectors attached at both ends (inside layers
/// and groups too), one text per fault: a segment neither horizontal nor vertical, of zero length or
/// turning straight back on the one before, or entering the interior of a box (tables and other shapes
/// that are not containers, the line's own ends included: a path leaves and enters its ends on their
/// sides). Empty when every path is clean.
std::vector<std::string> yxTestPathFaults(YXDiagram* diagram);

/// The saved document with the process-wide object identifiers ("rj" and a number, in "objectID" and in
/// references alike) renumbered in the order they first appear, so that the documents of two scenes built
/// alike compare equal.
std::string yxTestDocumentText(YXDiagram* diagram);

/// A layout scene whose objects are known by name: tables, relations, connectors, groups and layers
/// made from named members, locks and selection by name.
struct YXTestNamedLayoutScene
{
    YXTestHost host;
    YXTestLayoutScene scene{host};
    std::map<std::string, YXDiagramObject*> named;

    YXDiagramObject* operator[](const std::string& name) const { return named.at(name); }
    YXDiagramTable* table(const std::string& name, RJRect rect);
    /// A relation (a foreign key of the model) named `name`.
    YXDiagramObject* relation(const std::string& name, const std::string& from, const std::string& to);
    YXDiagramObject* connector(const std::string& name, const std::string& from, const std::string& to);
    /// A connector attached to `object` at its first end only.
    YXDiagramObject* hanging(const std::string& name, const std::string& object);
    YXDiagramObject* group(const std::string& name, const std::vector<std::string>& members);
    YXDiagramObject* layer(const std::string& name, RJRect rect, const std::vector<std::string>& members);
    std::vector<YXDiagramObject*> pick(const std::vector<std::string>& names) const;
    void lock(const std::string& name);
    void select(const std::vector<std::string>& names);
};

/// The size d of the line's loop around the box's bottom-right corner (out of the right side at
/// maxY - d, around to maxX + d and maxY + d, back in through the bottom side at maxX - d), or -1 when its
/// vertices are not such a loop.
int yxTestCornerLoopSize(YXDiagramLine* line, YXDiagramObject* box);
