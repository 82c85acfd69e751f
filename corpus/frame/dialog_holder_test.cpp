#include "corpus/frame/dialog_holder.h"

#include <QListWidget>
#include <gtest/gtest.h>

#include "common/core/control_helpers.h"

namespace vh::corpus {
namespace {

TEST(DialogHolder, HiddenScratchListsAndOneHolder) {
  frmDialog &d = frmDialog::instance();
  EXPECT_EQ(&d, &frmDialog::instance());
  EXPECT_FALSE(d.isVisible());
  const QList<QListWidget *> lists = d.findChildren<QListWidget *>();
  EXPECT_EQ(lists.size(), 20);
  for (const char *name : {"lstInputFormWordTotal", "lstWordListFiles", "lstSentenceTotal", "lstNodeLabel"})
    EXPECT_NE(d.findChild<QListWidget *>(name), nullptr) << name;
  d.lstFileNames->addItem("a.txt");
  EXPECT_EQ(frmDialog::instance().lstFileNames->count(), 1);
  d.lstFileNames->clear();
}

TEST(DialogHolder, ColourDialogGivesAWindowsColourOrMinusOne) {
  struct Case {
    std::optional<QColor> answer;
    long expected;
  };
  const Case cases[] = {{QColor(255, 0, 0), 255}, {QColor(0, 0, 255), 16711680}, {std::nullopt, -1}};
  for (const Case &c : cases) {
    QColor initial;
    setColourDialog([&](QWidget *, const QColor &i, bool) {
      initial = i;
      return c.answer;
    });
    EXPECT_EQ(frmDialog::instance().ChooseColour(65280), c.expected);
    EXPECT_EQ(initial, QColor(0, 255, 0));
  }
  setColourDialog(nullptr);
}

}  // namespace
}  // namespace vh::corpus
