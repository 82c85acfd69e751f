// The pictures of VH_Workbench's marker numbering, placeholder conversion,
// collation and paragraph sort windows that the documentation shows.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "common/testing/screenshot.h"
#include "common/text_windows/marker_numbering_window.h"
#include "common/text_windows/paragraph_sort_window.h"
#include "text_tool/analysis/processing_windows.h"
#include "text_tool/document/sort_choice_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchToolPictures : public WorkbenchTest {};

TEST_F(WorkbenchToolPictures, MarkerNumbering) {
  start();
  openEach({writeFile("Examples.txt", "Example *+01: the ferry.\r\nExample *: the quay.\r\nSee example *^01.\r\n")});
  frmNumbering::setRunner([](frmNumbering &w) {
    w.optSingleMarker->setChecked(true);
    w.txtMarker->setText(QStringLiteral("*"));
    w.txtTextClip->setText(QStringLiteral("(#)"));
    w.chkLinkedMarkers->setChecked(true);
    w.txtPointer->setText(QStringLiteral("^"));
    w.txtAnchor->setText(QStringLiteral("+"));
    w.txtDelimLeft->setText(QStringLiteral("<"));
    w.txtDelimRight->setText(QStringLiteral(">"));
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("workbench-marker-numbering.png"));
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger("mnuFormat_Numbers"));
  frmNumbering::setRunner(nullptr);
}

TEST_F(WorkbenchToolPictures, PlaceholderConversion) {
  start();
  openEach({writeFile("Notes.txt", "The [ferry] leaves at [noon].")});
  frmConvertText::setRunner([](frmConvertText &w) {
    w.txtLeft->setText(QStringLiteral("["));
    w.txtRight->setText(QStringLiteral("]"));
    w.txtFontAttr->setText(QStringLiteral("Bold"));
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("workbench-placeholders.png"));
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger("mnuFormat_ConvertText"));
  frmConvertText::setRunner(nullptr);
}

TEST_F(WorkbenchToolPictures, Collation) {
  start();
  openEach({writeFile("Draft one.txt", "The ferry left.\r\nIt rained.\r\n"),
            writeFile("Draft two.txt", "The ferry left.\r\nIt snowed.\r\n")});
  frmCollate::setRunner([](frmCollate &w) {
    w.List1_DblClick(w.List1->item(1));
    w.List2_DblClick(w.List2->item(0));
    w.chkCollationNumbers->setChecked(true);
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("workbench-collation.png"));
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger("MenuTools_Collate"));
  frmCollate::setRunner(nullptr);
}

TEST_F(WorkbenchToolPictures, ParagraphSort) {
  start();
  openEach({writeFile("Harbours.txt", "Rotterdam, the largest port of Europe.\r\nAntwerp on the Scheldt.\r\n"
                                      "Hamburg on the Elbe.\r\nBremen and Bremerhaven.\r\n")});
  frmWhichSort::setRunner([](frmWhichSort &w) {
    w.optParagraphs->setChecked(true);
    w.chkAscending->setChecked(true);
    w.cmdOk->click();
  });
  frmSortParagraph::setRunner([this](frmSortParagraph &w) {
    w.cmdTextOrGrid->click();
    w.resize(720, 420);
    w.show();
    QApplication::processEvents();
    w.FitColumns();
    vh::test::keepPicture(w, QStringLiteral("workbench-paragraph-sort.png"));
    prompts().queueAnswer(mb::No);
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuFormat_SortSelection"));
  frmWhichSort::setRunner(nullptr);
  frmSortParagraph::setRunner(nullptr);
}

}  // namespace
}  // namespace vh::workbench::test
