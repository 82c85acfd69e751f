#include "common/text_windows/shapes_symbols_window.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/platform/widgets/text_control.h"

namespace vh {
namespace {

class ElementsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    text.setText(QStringLiteral("ab cd"));
    text.setSelStart(1);
    text.setSelLength(0);
    Host::current().setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(&text));
  }
  void TearDown() override { Host::current().setValue(QStringLiteral("SymbolInsertTarget"), QVariant()); }
  TextControl text;
};

TEST_F(ElementsTest, TheListsHoldTheirCharactersInOrder) {
  EXPECT_EQ(frmElements::shapeCodes().size(), 48);
  EXPECT_EQ(frmElements::symbolCodes().size(), 91);
  EXPECT_EQ(frmElements::shapeCharacter(0), QString(QChar(0x263A)));  // 74: smiling face
  EXPECT_EQ(frmElements::symbolCharacter(0), QString(QChar(0x2013)));  // 150: en dash
  EXPECT_EQ(frmElements::symbolCharacter(90), QString(QChar(0x00B5)));  // 181: micro sign
  for (int i = 0; i < 48; ++i) EXPECT_FALSE(frmElements::shapeCharacter(i).isEmpty()) << i;
  frmElements w;
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Shapes & Symbols"));
  EXPECT_EQ(w.lstShapes->count(), 48);
  EXPECT_EQ(w.lstSymbols->count(), 91);
  EXPECT_EQ(w.lstShapeSize->count(), 11);
}

TEST_F(ElementsTest, TheShapesStandInFourColumnsAndTheSymbolsInFiveAtAnyWidth) {
  frmElements w;
  w.show();
  for (const QSize size : {w.size(), w.minimumSize(), QSize(1200, 640)}) {
    w.resize(size);
    // The lists lay themselves out again a moment after a resize.
    QTest::qWait(250);
    for (auto [list, columns] : {std::pair{w.lstShapes, 4}, std::pair{w.lstSymbols, 5}}) {
      // The first row holds exactly `columns` entries, the next begins below.
      const int top = list->visualItemRect(list->item(0)).top();
      for (int i = 1; i < columns; ++i)
        EXPECT_EQ(list->visualItemRect(list->item(i)).top(), top)
            << list->objectName().toStdString() << " " << i << " at width " << size.width();
      EXPECT_GT(list->visualItemRect(list->item(columns)).top(), top)
          << list->objectName().toStdString() << " at width " << size.width();
      EXPECT_EQ(list->visualItemRect(list->item(columns)).left(), list->visualItemRect(list->item(0)).left());
      // Narrow cells show a wide character whole, not as "...".
      EXPECT_EQ(list->textElideMode(), Qt::ElideNone);
    }
  }
}

TEST_F(ElementsTest, AShapeGoesInItsOwnFontAndSizeAndTheTextsFontFollows) {
  const QString before = text.fontName();
  frmElements w;
  w.show();
  w.lstShapes->setCurrentRow(0);
  w.lstShapeSize->setCurrentRow(10);  // "20"
  w.cmdAccept1->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(text.text(), QStringLiteral("a") + QChar(0x263A) + QStringLiteral("b cd"));
  text.setSelStart(1);
  text.setSelLength(1);
  EXPECT_EQ(text.fontName(), frmElements::shapeFontName());
  EXPECT_EQ(text.fontSize(), 20);
  text.setSelStart(3);
  text.setSelLength(1);
  EXPECT_EQ(text.fontName(), before);
}

TEST_F(ElementsTest, ASelectionIsReplacedAndEscapeOrNoTargetDoNothing) {
  text.setSelStart(3);
  text.setSelLength(2);
  {
    frmElements w;
    w.show();
    w.lstSymbols->setCurrentRow(int(frmElements::symbolCodes().indexOf(223)));
    QTest::keyClick(w.lstSymbols, Qt::Key_Return);
  }
  EXPECT_EQ(text.text(), QString::fromUtf8("ab \u00DF"));
  frmElements w;
  w.show();
  QTest::keyClick(w.lstSymbols, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
  Host::current().setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
  frmElements none;
  none.show();
  none.cmdAccept2->click();
  EXPECT_TRUE(none.isVisible()) << "without a target nothing happens";
  EXPECT_EQ(text.text(), QString::fromUtf8("ab \u00DF"));
}

TEST_F(ElementsTest, AShapeBeyondTheBasicPlaneGoesInAtTheCaretAsOneUndoStep) {
  // The open book (Wingdings 38) lies beyond the basic plane; an earlier
  // one stands before the caret, so positions by the string would be off.
  const char32_t book = 0x1F56E, glasses = 0x1F453;
  const QString start = QStringLiteral("a") + QString::fromUcs4(&glasses, 1) + QStringLiteral("b cd");
  text.setText(start);
  text.setSelStart(2);  // after the spectacles
  text.setSelLength(0);
  const QString expected =
      QStringLiteral("a") + QString::fromUcs4(&glasses, 1) + QString::fromUcs4(&book, 1) + QStringLiteral("b cd");
  frmElements w;
  w.show();
  w.lstShapes->setCurrentRow(int(frmElements::shapeCodes().indexOf(38)));
  w.cmdAccept1->click();
  EXPECT_EQ(text.text(), expected);
  text.setSelStart(2);
  text.setSelLength(1);
  EXPECT_EQ(text.fontName(), frmElements::shapeFontName());
  text.setSelStart(0);
  text.setSelLength(1);
  EXPECT_NE(text.fontName(), frmElements::shapeFontName()) << "the letter before keeps its font";
  text.editor()->undo();
  EXPECT_EQ(text.text(), start) << "one step undoes the character and its font";
}

TEST_F(ElementsTest, TheWindowReopensOnTheLastCharactersAndSizes) {
  {
    frmElements w;
    w.show();
    w.lstSymbols->setCurrentRow(5);
    w.lstSymbolSize->setCurrentRow(3);
    Q_EMIT w.lstSymbolSize->itemClicked(w.lstSymbolSize->item(3));
    w.cmdAccept2->click();
  }
  EXPECT_EQ(Host::current().keptValue(QStringLiteral("SymbolFontSize")).toInt(), 11);
  frmElements again;
  EXPECT_EQ(again.lstSymbols->currentRow(), 5);
  EXPECT_EQ(again.lstSymbolSize->currentRow(), 3);
}

}  // namespace
}  // namespace vh
