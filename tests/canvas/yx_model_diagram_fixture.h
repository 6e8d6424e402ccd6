#pragma once

// The fixture of the canvas tests about the host's model objects: a test host, its in-memory model and
// one diagram with a recording delegate.

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"

#include <libyx/lines/yx_diagram_relation.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

class YXModelDiagramTest : public ::testing::Test
{
protected:
    using Names = std::vector<std::string>;

    YXTestHost m_host;
    YXTestDataProvider& m_model = m_host.m_dataProvider;
    YXDiagram* m_diagram = m_host.createDiagram();
    YXTestDiagramDelegate* delegate() { return m_host.delegateOf(m_diagram); }
    /// The names of the diagram's top-level objects, back to front.
    Names topLevel() { return yxTestNames(m_diagram->getRawChildren()); }
    /// The top-level foreign-key lines, back to front.
    std::vector<YXDiagramRelation*> relations()
    {
        std::vector<YXDiagramRelation*> lines;
        for (YXDiagramObject* object : m_diagram->getRawChildren())
            if (auto* relation = dynamic_cast<YXDiagramRelation*>(object))
                lines.push_back(relation);
        return lines;
    }
};
