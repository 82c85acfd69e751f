// The tracked-changes window on two loaded texts: the state it shows and
// switches, the listing with its filter and stop, removing the marks, the
// word report, and its own file.

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "common/file_dialogs/file_pick.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/show_text_window.h"
#include "common/text_windows/track_changes.h"

namespace vh {
namespace {

const QByteArray kTwoChanges =
    "{\\rtf1\\ansi{\\*\\revtbl {Unknown;}{Kim Lee;}}"
    "A {\\revised\\revauth1\\revdttm132346458 new} word {\\deleted\\revauthdel0\\revdttmdel-941395366 old} end\\par}";

void loadChanges(TextControl &t, const QByteArray &rtf) {
  t.setText(QString());
  t.setSelStart(0);
  t.setRtfSelText(rtf);
}

class TrackChangesWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    loadChanges(first, kTwoChanges);
    loadChanges(second, "{\\rtf1\\ansi{\\*\\revtbl {Unknown;}{Ann;}}B {\\revised\\revauth1\\revdttm132346458 more}\\par}");
    form.typeFilter = [this] { return filter; };
    form.setTypeFilter = [this](int v) { filter = v; };
    form.examineAll = [this] { return all; };
    form.setExamineAll = [this](bool on) { all = on; };
    form.infoPath = [this] { return infoPath; };
    form.setInfoPath = [this](const QString &p) { infoPath = p; };
    form.texts = [this] {
      return QList<TrackedText>{{QStringLiteral("/texts/first.rtf"), &first, true},
                                {QStringLiteral("/texts/second.rtf"), &second, false}};
    };
    form.setTracking = [this](TextControl &t, bool on) {
      ++switched;
      t.setTrackChangesEnabled(on);
    };
    form.fallbackAuthor = [](const TextControl &) { return QStringLiteral("The author"); };
  }
  void TearDown() override {
    frmTrackChanges::setRunner({});
    frmShowText::setRunner({});
    setTextWindowPicker({});
    prompts().clear();
  }
  test::PromptRecorder &prompts() { return test::PromptRecorder::current(); }
  static QAction *action(QWidget &w, const QString &caption) { return w.findChild<QAction *>(caption); }

  TextControl first, second;
  TrackChangesForm form;
  int filter = 3, switched = 0;
  bool all = false;
  QString infoPath;
};

TEST_F(TrackChangesWindow, TheLabelShowsTheActiveTextsOwnStateAndTheToggleSwitchesIt) {
  first.setTrackChangesEnabled(true);
  frmTrackChanges::setRunner([&](frmTrackChanges &w) {
    EXPECT_EQ(w.lbltrackChanges->text(), QStringLiteral("YES"));
    action(w, QStringLiteral("&Toggle state"))->trigger();
    EXPECT_EQ(w.lbltrackChanges->text(), QStringLiteral("NO"));
    EXPECT_FALSE(first.isTrackChangesEnabled());
    w.cmdToggle->click();
    EXPECT_EQ(w.lbltrackChanges->text(), QStringLiteral("YES"));
    w.cmdExit->click();
  });
  EXPECT_EQ(frmTrackChanges::showModal(form), -1);
  EXPECT_TRUE(first.isTrackChangesEnabled());
  EXPECT_FALSE(second.isTrackChangesEnabled());
  EXPECT_EQ(switched, 2);
}

TEST_F(TrackChangesWindow, TheCommandsCloseTheWindowWithTheirResult) {
  struct Case {
    const char *caption;
    int result;
  };
  for (const Case &c : {Case{"Re&view changes", 99}, Case{"&Accept all", 88}, Case{"&Reject all", -88},
                        Case{"E&xit", -1}}) {
    frmTrackChanges::setRunner([&](frmTrackChanges &w) { action(w, QLatin1String(c.caption))->trigger(); });
    EXPECT_EQ(frmTrackChanges::showModal(form), c.result) << c.caption;
  }
}

TEST_F(TrackChangesWindow, ListingTakesTheKindsAskedForAndGivesEachTextItsCaretBack) {
  first.setSelStart(3);
  first.setSelLength(2);
  struct Case {
    int filter;
    bool all;
    int entries;
    QStringList has, hasNot;
  };
  const QList<Case> cases = {
      {3, false, 2, {"FILE: /texts/first.rtf", "=> INSERTION  ( Kim Lee,", "=> DELETION   ( The author,", "Document users: Kim Lee"},
       {"second.rtf"}},
      {2, false, 1, {"FILE: /texts/first.rtf", "=> DELETION "}, {"INSERTION", "second.rtf"}},
      {1, true, 2, {"FILE: /texts/first.rtf", "FILE: /texts/second.rtf", "( Ann,", "more"}, {"DELETION"}},
  };
  for (const Case &c : cases) {
    filter = c.filter;
    all = c.all;
    QString listed;
    frmTrackChanges::setRunner([&](frmTrackChanges &w) {
      w.cmdShowChanges->click();
      listed = w.TXTextControl1->text();
      // Each listed change keeps its mark; the listing's own lines have none.
      EXPECT_EQ(w.TXTextControl1->trackChangeCount(), c.entries);
      EXPECT_TRUE(w.textAltered());
      w.cmdReviewing->click();  // the altered box asks first
    });
    prompts().queueAnswer(mb::No);
    frmTrackChanges::showModal(form);
    for (const QString &s : c.has) EXPECT_TRUE(listed.contains(s)) << s.toStdString() << "\n" << listed.toStdString();
    for (const QString &s : c.hasNot) EXPECT_FALSE(listed.contains(s)) << s.toStdString();
    EXPECT_EQ(listed.count(QStringLiteral("=> ")), c.entries);
    EXPECT_EQ(first.selStart(), 3);
    EXPECT_EQ(first.selLength(), 2);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Text box filled/altered. Save it to disk?")));
    prompts().clear();
  }
}

TEST_F(TrackChangesWindow, ASecondListingAsksFirstAndAStopSaysSo) {
  frmTrackChanges::setRunner([&](frmTrackChanges &w) {
    w.cmdShowChanges->click();
    const QString once = w.TXTextControl1->text();
    prompts().clear();
    prompts().queueAnswer(mb::No);
    action(w, QStringLiteral("&List changes"))->trigger();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(
        QStringLiteral("This operation with first delete contents of text window (not your original text)")));
    EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("Text altered:   YES")));
    EXPECT_EQ(w.TXTextControl1->text(), once);
    // Stopped before its first change: only the heading, and the message.
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    QObject::connect(w.TXTextControl1->editor(), &QTextEdit::textChanged, &w, [&w] { w.StopListing(); });
    action(w, QStringLiteral("&List changes"))->trigger();
    ASSERT_EQ(prompts().messages.size(), 2);
    EXPECT_EQ(prompts().messages[1].text, QStringLiteral("Operation cancelled by user."));
    EXPECT_FALSE(w.TXTextControl1->text().contains(QStringLiteral("=> ")));
    prompts().queueAnswer(mb::No);
    w.cmdExit->click();
  });
  frmTrackChanges::showModal(form);
}

TEST_F(TrackChangesWindow, RemovingTheMarksKeepsInsertionsAndGivesDeletionsBack) {
  frmTrackChanges::setRunner([&](frmTrackChanges &w) {
    w.cmdShowChanges->click();
    ASSERT_GT(w.TXTextControl1->trackChangeCount(), 0);
    prompts().queueAnswer(mb::Yes);
    action(w, QStringLiteral("Remove mar&king"))->trigger();
    EXPECT_EQ(w.TXTextControl1->trackChangeCount(), 0);
    EXPECT_TRUE(w.TXTextControl1->text().contains(QStringLiteral("new")));
    EXPECT_TRUE(w.TXTextControl1->text().contains(QStringLiteral("old")));
    prompts().queueAnswer(mb::No);
    w.cmdExit->click();
  });
  frmTrackChanges::showModal(form);
}

TEST_F(TrackChangesWindow, TheWordReportCountsTheListedChangesApartFromTheirHeadings) {
  QString report;
  frmShowText::setRunner([&](frmShowText &s) { report = s.rtfText->toPlainText(); });
  frmTrackChanges::setRunner([&](frmTrackChanges &w) {
    w.cmdShowChanges->click();
    w.cmdWords->click();
    prompts().queueAnswer(mb::No);
    w.cmdExit->click();
  });
  frmTrackChanges::showModal(form);
  EXPECT_TRUE(report.contains(QStringLiteral("FILE: /texts/first.rtf")));
  EXPECT_TRUE(report.contains(QStringLiteral("Words in Track Changes:  2"))) << report.toStdString();
  const QDateTime now(QDate(2026, 12, 20), QTime(10, 0));
  const QString list = QStringLiteral("\n\n") + changesSeparator() + QStringLiteral("\r\nFILE: /a.rtf\n\n=> INSERTION  ( Kim Lee,  x y z )\n\nnew\n\n=> DELETION   ( Ann,  t )\n\nold words");
  const QString r = trackChangesWordReport(list, {{QStringLiteral("/a.rtf"), QStringLiteral("A new word old words end")}}, 3, nullptr, now);
  EXPECT_TRUE(r.contains(QStringLiteral("Words in Track Changes:  3   \u2013   Characters:  12"))) << r.toStdString();
  EXPECT_TRUE(r.contains(QStringLiteral("Words in text:  6   \u2013   Characters:  24")));
  EXPECT_TRUE(r.contains(QStringLiteral("Words in text, less Track Changes:  3")));
  EXPECT_TRUE(r.contains(QStringLiteral("( insertions and deletions )")));
  EXPECT_TRUE(r.contains(QStringLiteral("( Date: Sunday, 20 December 2026, Time: 10:00:00 )")));
  const QString selected = QStringLiteral("two words");
  EXPECT_EQ(trackChangesWordReport(list, {}, 3, &selected, now),
            QStringLiteral("\r\nWords in selected text:  2   \u2013   Characters: 9\r\n"));
}

TEST_F(TrackChangesWindow, TheBoxIsSavedWholeOrTheWindowStillKnowsItIsUnsaved) {
  QTemporaryDir dir;
  const QString good = dir.filePath(QStringLiteral("list.rtf"));
  QFile blocker(dir.filePath(QStringLiteral("plain")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  QList<std::optional<QString>> answers = {std::nullopt, dir.filePath(QStringLiteral("plain/under.rtf")), good};
  setTextWindowPicker([&](const TextWindowPick &pick) {
    EXPECT_EQ(pick.title, QStringLiteral("Save text to disk"));
    EXPECT_EQ(pick.pattern, QStringLiteral("*.rtf"));
    return answers.takeFirst();
  });
  frmTrackChanges::setRunner([&](frmTrackChanges &w) {
    w.cmdShowChanges->click();
    const QString caption = w.windowTitle();
    EXPECT_FALSE(w.SaveFile()) << "a cancelled dialog saves nothing";
    EXPECT_EQ(w.windowTitle(), caption);
    EXPECT_FALSE(w.SaveFile()) << "a folder that is a file";
    EXPECT_TRUE(w.textAltered());
    EXPECT_EQ(w.windowTitle(), caption);
    EXPECT_TRUE(w.SaveFile());
    EXPECT_FALSE(w.textAltered());
    EXPECT_EQ(w.windowTitle(), good);
    w.cmdExit->click();
  });
  frmTrackChanges::showModal(form);
  EXPECT_EQ(infoPath, good);
  TextControl back;
  ASSERT_TRUE(back.load(good, 5));
  EXPECT_TRUE(back.text().contains(QStringLiteral("FILE: /texts/first.rtf")));
  EXPECT_EQ(back.trackChangeCount(), 2) << "the listed changes keep their marks";
}

}  // namespace
}  // namespace vh
