#include "CodeView.h"

#include <QPointer>

#include <gtest/gtest.h>

#include "SysVars.h"

namespace {

TEST(CodeView, NewWindowIsEmptyWithTheDefaultChartKind) {
  for (uint8_t kind : {0, 1, 2}) {
    SCOPED_TRACE(int(kind));
    GlobalConfig.DefaultChartType = kind;
    QPointer<TForm_View> view = new TForm_View;
    EXPECT_EQ(view->windowTitle(), "Form_View");
    EXPECT_EQ(view->SpTBXItem_FlowChart->isChecked(), kind != 1);
    EXPECT_EQ(view->SpTBXItem_NSChart->isChecked(), kind == 1);
    EXPECT_FALSE(view->SpTBXItem_PADChart->isVisible());
    EXPECT_FALSE(view->DocumentUsable());
    EXPECT_TRUE(view->EditorText().empty());
    delete view;
  }
  GlobalConfig.DefaultChartType = 0;
}

}  // namespace
