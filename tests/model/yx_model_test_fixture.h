#pragma once

// The fixture the model-box tests share: exact text metrics, a test host with one diagram (delegate and
// data provider set) and a host table sales.orders to bind boxes to.

#include "yx_test_diagram_objects.h"
#include "yx_test_host.h"
#include "yx_test_text_metrics.h"

#include <gtest/gtest.h>

class YXModelHostTest : public ::testing::Test
{
protected:
    YXTestTextMetrics m_metrics;
    YXTestHost m_host;
    YXDiagram* m_diagram = m_host.createDiagram();
    YXTestDataProvider& m_provider = m_host.m_dataProvider;
    YXTestModelObject* m_model = m_provider.addTable("sales", "orders");

    YXTestDiagramDelegate* delegate() { return m_host.delegateOf(m_diagram); }
};
