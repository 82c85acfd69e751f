#include "common/core/common_dialog_module.h"

#include <QColor>
#include <QFont>
#include <gtest/gtest.h>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"

namespace vh {
namespace {

TEST(CommonDialogModule, BuffersFiltersAndSizes) {
  EXPECT_EQ(FilterToNullList("CSV files (*.csv)|*.csv|All files (*.*)|*.*"),
            QString(QString("CSV files (*.csv)") + QChar(0) + "*.csv" + QChar(0) + "All files (*.*)" + QChar(0) + "*.*" +
                    QChar(0) + QChar(0)));
  const QString buffer = fileNameBuffer("a.txt", 0);
  EXPECT_EQ(buffer.size(), 255);
  EXPECT_EQ(buffer.indexOf(QChar(0)), 254);
  EXPECT_EQ(fileNameBuffer("abcdef", 4), QString(QString("abc") + QChar(0)));
  EXPECT_EQ(CutAtNull(QString(QString("ab") + QChar(0) + "cd")), "ab");
  EXPECT_EQ(CutAtNull("abcd"), "abcd");
  EXPECT_EQ(BytesToText(QByteArray("Arial\0xx", 8)), "Arial");
  EXPECT_EQ(BytesToText("Cambria"), "Cambria");
  EXPECT_EQ(pointsFromTenths(105), 10);
  EXPECT_EQ(pointsFromTenths(115), 12);
  EXPECT_EQ(pointsFromTenths(100), 10);
}

class CommonDialogModuleTest : public ::testing::Test {
 protected:
  void TearDown() override {
    setFileDialogHook({});
    setColourDialog(nullptr);
    setFontDialog(nullptr);
    setCommonPrintDialog({});
  }
};

TEST_F(CommonDialogModuleTest, CancelRaisesOnlyWithCancelErrorOn) {
  setFileDialogHook([](const FileDialogRequest &) { return std::nullopt; });
  setColourDialog([](QWidget *, const QColor &, bool) { return std::nullopt; });
  CommonDialogModule m;
  EXPECT_FALSE(m.ShowOpenDialog());
  EXPECT_FALSE(m.ShowColorDialog());
  EXPECT_EQ(m.LastResult(), 0);
  m.settings.CancelError = true;
  const auto open = m.ShowOpenDialog();
  ASSERT_TRUE(open);
  EXPECT_EQ(open->number, 2001);
  EXPECT_EQ(open->description, "");
  const auto colour = m.ShowColorDialog();
  ASSERT_TRUE(colour);
  EXPECT_EQ(colour->number, 0x8004037E);
  EXPECT_EQ(colour->description, "Cancel Pressed");
  EXPECT_EQ(m.LastDialog(), 3);
  // A print dialog nobody installed answers as a cancelled one.
  const auto print = m.ShowPrintDialog();
  ASSERT_TRUE(print);
  EXPECT_EQ(print->number, 2001);
  EXPECT_EQ(m.LastDialog(), 5);
}

TEST_F(CommonDialogModuleTest, ChoicesComeBackInTheSettings) {
  FileDialogRequest seen;
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    seen = r;
    return QString("/data/lists/found.csv");
  });
  CommonDialogModule m;
  m.settings.Filter = "CSV files (*.csv)|*.csv|All files (*.*)|*.*";
  m.settings.FilterIndex = 2;
  m.settings.DialogTitle = "Save list";
  m.settings.FileName = "found.csv";
  EXPECT_FALSE(m.ShowSaveDialog());
  EXPECT_EQ(seen.kind, FileDialogRequest::Save);
  EXPECT_EQ(seen.title, "Save list");
  EXPECT_EQ(seen.fileName, "found.csv");
  ASSERT_EQ(seen.filters.size(), 2);
  EXPECT_TRUE(seen.filters[0].startsWith("All files"));
  EXPECT_EQ(m.LastResult(), 1);
  EXPECT_EQ(m.settings.FileName, "/data/lists/found.csv");
  EXPECT_EQ(m.settings.FileTitle, "found.csv");
  EXPECT_EQ(m.LastDialog(), 0);  // the file dialogs leave it

  for (const auto &[weight, bold] : {std::pair{600, false}, std::pair{700, true}, std::pair{800, true}}) {
    setFontDialog([weight](QWidget *, const QFont &) -> std::optional<QFont> {
      QFont f("Cambria");
      f.setPointSizeF(10.5);
      f.setWeight(QFont::Weight(weight));
      return f;
    });
    EXPECT_FALSE(m.ShowFontDialog());
    EXPECT_EQ(m.settings.FontBold, bold) << weight;
    EXPECT_EQ(m.settings.FontSize, 10);
    EXPECT_EQ(m.settings.FontName, "Cambria");
  }
  setCommonPrintDialog([](QWidget *, const PrintPages &p) -> std::optional<PrintPages> {
    PrintPages out = p;
    out.copies = 3;
    return out;
  });
  m.settings.FromPage = 2;
  m.settings.Copies = 1;
  EXPECT_FALSE(m.ShowPrintDialog());
  EXPECT_EQ(m.settings.Copies, 3);
  EXPECT_EQ(m.settings.FromPage, 2);
}

}  // namespace
}  // namespace vh
