/*
 * Checks what the C interface answers about a box's modelling data: whether its model object is
 * valid, and its dimensional and Data Vault values. One table of expectations runs over a table, a
 * view, a plain object, a table whose load failed and null, then a change in the host is passed on
 * to the table box.
 */
#include "yx_model_test_fixture.h"

#include <libyx/yx_c_interface.h>

#include <libyx/foundation/yx_diagram_object_load_info.h>
#include <libyx/model/yx_diagram_table.h>
#include <libyx/model/yx_diagram_view.h>

namespace
{
using ModelCInterfaceTest = YXModelHostTest;
} // namespace

TEST_F(ModelCInterfaceTest, ModellingDataOfTableBoxesOnly)
{
    // Set before the box is made, so that it comes up with them. Role and component differ, which
    // would show one being returned for the other.
    m_model->dimensional = true;
    m_model->role = 3;
    m_model->dataVault = true;
    m_model->component = 5;
    YXDiagramTable* table = yxTestAddModelBox<YXDiagramTable>(m_diagram, m_model);
    YXDiagramView* view = yxTestAddModelBox<YXDiagramView>(m_diagram, m_provider.addView("sales", "summary"));
    YXDiagramObject* plain = yxTestAddObject(m_diagram, "plain", RJRect(0, 0, 30, 30));
    // Never added to the diagram: its load callback reports failure, so it is a table by type but
    // has no valid model object and answers like a plain object.
    YXDiagramTable unknown;
    unknown.m_loadCallback = [](YXDiagramObjectLoadInfo*) { return false; };
    unknown.onLoadCompleted(nullptr);

    struct Row
    {
        const char* label;
        YXDiagramObject* object;
        bool valid;
        bool dimensional;
        bool dataVault;
        int32_t role;
        int32_t component;
    };
    // Validity and modelling data are separate answers: the view has a valid model object but
    // still gives false and 0 for the rest.
    const Row rows[] = {
        {"table", table, true, true, true, 3, 5},
        {"view", view, true, false, false, 0, 0},
        {"plain object", plain, false, false, false, 0, 0},
        {"table with an unknown model object", &unknown, false, false, false, 0, 0},
        {"null", nullptr, false, false, false, 0, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(yx_diagramObjectObtainIsModelObjectValid(row.object), row.valid);
        EXPECT_EQ(yx_diagramObjectSupportDimensional(row.object), row.dimensional);
        EXPECT_EQ(yx_diagramObjectSupportDataVault(row.object), row.dataVault);
        EXPECT_EQ(yx_diagramObjectDimensionalRole(row.object), row.role);
        EXPECT_EQ(yx_diagramObjectDataVaultComponent(row.object), row.component);
    }

    // The answers follow the host's change of modelling method.
    m_model->dimensional = false;
    // The host's data changes first and the box is told afterwards.
    m_model->component = 1;
    table->modelObjectModelingMethodChanged(&m_provider);
    EXPECT_FALSE(yx_diagramObjectSupportDimensional(table));
    EXPECT_EQ(yx_diagramObjectDataVaultComponent(table), 1);
}
