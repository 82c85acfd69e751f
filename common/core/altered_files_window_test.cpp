#include "common/core/altered_files_window.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/core/host.h"

namespace vh {
namespace {

TEST(AlteredFiles, EntryAndReportTexts) {
  EXPECT_EQ(alteredFilesEntryText({3, QStringLiteral("/t/a.htm"), true}), QStringLiteral("3  /t/a.htm      * * *"));
  EXPECT_EQ(alteredFilesEntryText({12, QStringLiteral("Untitled_12.htm"), false}), QStringLiteral("12  Untitled_12.htm"));
  EXPECT_EQ(alteredFilesReport({QStringLiteral("/t/a.htm"), QStringLiteral("/t/b.rtf")}),
            QStringLiteral(" 2 altered file(s) saved to disk :\r\n      /t/a.htm\r\n      /t/b.rtf"));
  EXPECT_EQ(alteredFilesReport({QStringLiteral("/t/a.txt")}, true),
            QStringLiteral("\r\n 1 altered file(s) saved to disk :\r\n\r\n      /t/a.txt            \r\n"));
}

// The slots of the saves asked for, and which of them fails.
struct SaveRun {
  QList<int> unchecked;
  int failing = 0;
  QList<int> saves;
  bool ended;
};

TEST(AlteredFiles, OnlyTheCheckedAlteredTextsAreSavedInOrderAndAFailureStops) {
  const QList<AlteredFileEntry> entries{{1, QStringLiteral("/t/a.htm"), true},
                                        {4, QStringLiteral("/t/b.htm"), false},
                                        {7, QStringLiteral("Untitled_7.htm"), true},
                                        {9, QStringLiteral("/t/c.rtf"), true}};
  const SaveRun runs[] = {
      {{}, 0, {1, 7, 9}, true},
      {{7}, 0, {1, 9}, true},
      {{}, 7, {1, 7}, false},  // the first failure stops; slot 1 stays saved
      {{1, 7, 9}, 0, {}, true},
  };
  for (const SaveRun &run : runs) {
    QList<int> saves;
    frmAlteredFiles::Options o;
    o.entries = entries;
    o.save = [&](int slot) {
      saves << slot;
      return slot != run.failing;
    };
    frmAlteredFiles w(o);
    EXPECT_EQ(w.AlteredCount, 3);
    EXPECT_EQ(w.checkedSlots(), QList<int>({1, 7, 9}));
    // An unaltered text checked by hand is not saved either.
    w.lstFiles->item(1)->setCheckState(Qt::Checked);
    for (int i = 0; i < w.lstFiles->count(); ++i)
      if (run.unchecked.contains(w.lstFiles->item(i)->data(Qt::UserRole).toInt()))
        w.lstFiles->item(i)->setCheckState(Qt::Unchecked);
    Host::current().DialogResult = 0;
    EXPECT_EQ(w.SaveCheckedAndExit(), run.ended);
    EXPECT_EQ(saves, run.saves);
    EXPECT_EQ(Host::current().DialogResult, run.ended ? 1 : 0);
    EXPECT_EQ(w.txtReport->isHidden(), !run.ended || run.saves.isEmpty());
  }
}

TEST(AlteredFiles, ASecondTryAfterAFailureSavesOnlyWhatIsLeft) {
  QList<int> saves;
  bool failing = true;
  frmAlteredFiles::Options o;
  o.entries = {{1, QStringLiteral("Untitled_1.htm"), true}, {2, QStringLiteral("/t/b.htm"), true}};
  o.save = [&](int slot) {
    saves << slot;
    return slot == 1 || !failing;
  };
  // The untitled text is named by its save.
  o.captionOf = [](int slot) { return slot == 1 ? QStringLiteral("/t/named.htm") : QStringLiteral("/t/b.htm"); };
  frmAlteredFiles w(o);
  EXPECT_FALSE(w.SaveCheckedAndExit());
  EXPECT_EQ(w.lstFiles->item(0)->text(), QStringLiteral("1  /t/named.htm"));
  EXPECT_EQ(w.lstFiles->item(1)->text(), QStringLiteral("2  /t/b.htm      * * *"));
  failing = false;
  EXPECT_TRUE(w.SaveCheckedAndExit());
  EXPECT_EQ(saves, QList<int>({1, 2, 2}));
  EXPECT_EQ(w.txtReport->toPlainText(), QStringLiteral(" 2 altered file(s) saved to disk :\n      /t/named.htm\n      /t/b.htm"));
}

TEST(AlteredFiles, EscapeAfterAFailedSaveNeverLetsTheProgramEnd) {
  frmAlteredFiles::Options o;
  o.entries = {{1, QStringLiteral("Untitled_1.htm"), true}};
  // The save's file dialog answered 1 for the name; the write then failed.
  o.save = [](int) {
    Host::current().DialogResult = 1;
    return false;
  };
  frmAlteredFiles::setRunner([](frmAlteredFiles &w) {
    EXPECT_FALSE(w.SaveCheckedAndExit());
    w.reject();  // Esc or the close box
  });
  EXPECT_EQ(frmAlteredFiles::showModal(o), 0);
  EXPECT_EQ(Host::current().DialogResult, 0);
  frmAlteredFiles::setRunner([](frmAlteredFiles &w) { EXPECT_TRUE(w.SaveCheckedAndExit()); });
  o.save = [](int) { return true; };
  EXPECT_EQ(frmAlteredFiles::showModal(o), 1);
  frmAlteredFiles::setRunner({});
}

TEST(AlteredFiles, NothingAlteredJustExits) {
  frmAlteredFiles w({{{1, QStringLiteral("/t/a.htm"), false}}, {}, {}});
  EXPECT_EQ(w.cmdSaveAndExit->text(), QStringLiteral("No file&s altered, just exit"));
  EXPECT_TRUE(w.checkedSlots().isEmpty());
  EXPECT_TRUE(w.SaveCheckedAndExit());
  EXPECT_EQ(Host::current().DialogResult, 1);
  w.Cancel();
  EXPECT_EQ(Host::current().DialogResult, 0);
}

}  // namespace
}  // namespace vh
