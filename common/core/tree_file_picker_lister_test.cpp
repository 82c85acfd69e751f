#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

#include "common/core/control_helpers.h"
#include "common/core/find_string_in_list.h"
#include "common/core/launcher.h"
#include "common/core/test_host_settings.h"
#include "common/core/text_helpers.h"
#include "common/core/tree_file_picker.h"
#include "common/platform/system/vb_format.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

// The picker as a program's directory lister, with that program's names of
// the request and result values.
TreePickerOptions listerOptions() {
  TreePickerOptions o;
  o.directoryLister = true;
  o.modeValue = "PickerMode";
  o.titleValue = "PickerCaption";
  o.proposedValue = "ProposedFileName";
  o.pathValue = "ChosenPath";
  o.chosenPathsValue = "ChosenPaths";
  o.chosenCountValue = "ChosenCount";
  o.chosenFolderValue = "ChosenFolder";
  o.defaultTitle = QString();
  return o;
}

class ListerTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    settings = std::make_unique<test::ScopedSettingsHost>(
        QStringList{"Picker.Left", "Picker.Top", "Picker.Width", "Picker.Height", "Picker.SplitterLeft",
                    "Picker.BackColour", "Picker.PatternBox", "PickerFolder", "PdfProgram"});
    for (const char *name : {"tables/a.tbx", "tables/b.tbx", "tables/c.tbx", "tables/d.tbx", "tables/notes.txt"})
      writeFile(name, "x");
    Host::current().keepValue("PickerFolder", path("tables"));
    frmGetFileFromTree::setRunner([this](frmGetFileFromTree &w) {
      ++shown;
      if (drive) drive(w);
    });
  }
  void TearDown() override {
    frmGetFileFromTree::setRunner(nullptr);
    frmFindStingInList::setRunner(nullptr);
    setProgramStarter({});
    setUrlOpener({});
    Host::current().keepValue("ListSortColumn", 0);
    Host::current().keepValue("ListSortDescending", false);
    settings.reset();
    ProgramFolderTest::TearDown();
  }
  Host &host() { return Host::current(); }
  void request(int mode, const QString &pattern, const QString &caption = QString(),
               const QString &proposed = QString()) {
    host().setValue("PickerMode", mode);
    host().setValue("PickerPattern", pattern);
    host().setValue("PickerCaption", caption);
    host().setValue("ProposedFileName", proposed);
    host().setValue("ChosenPath", QString());
    host().DialogResult = 0;
  }
  void show() { frmGetFileFromTree::showModal(nullptr, listerOptions()); }
  static QStringList listed(const frmGetFileFromTree &w) { return w.listedNames(); }
  static QStringList column(const frmGetFileFromTree &w, int c) {
    QStringList out;
    for (int i = 0; i < w.ListItems->topLevelItemCount(); ++i) out << w.ListItems->topLevelItem(i)->text(c);
    return out;
  }
  QStringList messageTexts() const {
    QStringList l;
    for (const MessageRequest &m : prompts().messages) l << m.text;
    return l;
  }
  std::unique_ptr<test::ScopedSettingsHost> settings;
  std::function<void(frmGetFileFromTree &)> drive;
  int shown = 0;
};

TEST_F(ListerTest, OpenModeHandsBackThreeSelectedFilesInListOrder) {
  request(0, "*.tbx", "Select a text database to edit");
  drive = [this](frmGetFileFromTree &w) {
    EXPECT_EQ(w.windowTitle(), "Select a text database to edit");
    EXPECT_EQ(w.currentFolder(), path("tables"));
    EXPECT_EQ(listed(w), (QStringList{"a.tbx", "b.tbx", "c.tbx", "d.tbx"}));
    // Picked out of order; handed back in the order of the list.
    w.ListView1->clearSelection();
    for (int row : {3, 0, 2}) w.ListItems->topLevelItem(row)->setSelected(true);
    w.txtFileName->setText("b.tbx");
    w.findChild<QAction *>("mnuAccept")->trigger();
  };
  show();
  EXPECT_EQ(host().DialogResult, 1);
  EXPECT_EQ(host().value("ChosenCount").toInt(), 3);
  EXPECT_EQ(host().value("ChosenPaths").toStringList(),
            (QStringList{path("tables/a.tbx"), path("tables/c.tbx"), path("tables/d.tbx")}));
  // The chosen path is the name line's file.
  EXPECT_EQ(host().value("ChosenPath").toString(), path("tables/b.tbx"));
  // Each caller sets the pattern and caption anew.
  EXPECT_EQ(host().value("PickerPattern").toString(), "0");
  EXPECT_EQ(host().value("PickerCaption").toString(), "");
  EXPECT_EQ(host().setting("Picker.PatternBox").toString(), "*.tbx");
}

TEST_F(ListerTest, SaveModeAsksBeforeOverwritingAnsweredNoThenYes) {
  request(1, "*.tbx", "Save database to disk", "/somewhere/else/c.tbx");
  bool stayedOpen = false;
  drive = [&](frmGetFileFromTree &w) {
    EXPECT_EQ(w.txtFileName->text(), "c.tbx");  // the proposed name without its folder
    EXPECT_EQ(w.currentFolder(), path("tables"));
    prompts().queueAnswer(mb::No);
    w.cmdOk->click();
    stayedOpen = w.result() == 0 && host().DialogResult == 0 && host().value("ChosenPath").toString().isEmpty();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text,
              "Overwrite disk version of this file ?\r\n\r\n\"" + path("tables/c.tbx") + "\"");
    prompts().queueAnswer(mb::Yes);
    w.cmdOk->click();
  };
  show();
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(host().DialogResult, 1);
  EXPECT_EQ(host().value("ChosenPath").toString(), path("tables/c.tbx"));
  EXPECT_EQ(host().value("PickerMode").toInt(), 0);
}

// The name line: what Proceed makes of it, and its keys.
TEST_F(ListerTest, NameLineRules) {
  struct Case {
    const char *what;
    int mode;
    QString line;
    QString message;  // "" = taken
    QString chosen;
  };
  const QString none = "No file specified yet.";
  const QList<Case> cases = {
      {"a name is joined to the folder", 1, "new.tbx", "", path("tables/new.tbx")},
      {"empty", 1, "", none, ""},
      {"blanks", 1, "   ", none, ""},
      {"a dot", 1, ".", none, ""},
      {"two dots", 1, "..", none, ""},
      {"a path is a forbidden name when saving", 1, "/tmp/x.tbx", forbiddenCharacterText('/'), ""},
      {"the first forbidden one in list order", 1, "a|b?c", forbiddenCharacterText('?'), ""},
      {"open mode takes a typed path as it stands", 0, path("elsewhere/missing.tbx"), "",
       path("elsewhere/missing.tbx")},
      {"open mode: empty", 0, " ", none, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    prompts().clear();
    request(c.mode, "*.tbx");
    drive = [&](frmGetFileFromTree &w) {
      w.ListView1->clearSelection();
      w.txtFileName->setText(c.line);
      QTest::keyClick(w.txtFileName, Qt::Key_Return);
      if (!c.message.isEmpty()) w.Cancel();
    };
    show();
    EXPECT_EQ(messageTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    EXPECT_EQ(host().value("ChosenPath").toString(), c.chosen);
    EXPECT_EQ(host().DialogResult, c.message.isEmpty() ? 1 : 0);
  }

  struct KeyCase {
    const char *what;
    QString line;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    QString expected;
  };
  const QString stamp = "_(" + formatDate(QDate::currentDate(), "dd-mmm-yyyy") + ")";
  const QList<KeyCase> keys = {
      {"Ctrl+T before the extension", "Minutes.docx", Qt::Key_T, Qt::ControlModifier, "Minutes" + stamp + ".docx"},
      {"Ctrl+F3", "annual report.txt", Qt::Key_F3, Qt::ControlModifier, "Annual_Report.docx"},
      {"Ctrl+F3 with two dots", "a b.c.txt", Qt::Key_F3, Qt::ControlModifier, "A_B.docx"},
      {"F3 .docx", "x.docx", Qt::Key_F3, Qt::NoModifier, "x.txt"},
      {"F3 .txt", "x.txt", Qt::Key_F3, Qt::NoModifier, "x.rtf"},
      {"F3 .rtf", "x.rtf", Qt::Key_F3, Qt::NoModifier, "x.docx"},
      {"F3 no dot", "x", Qt::Key_F3, Qt::NoModifier, "x.txt"},
      {"F3 other", "x.pdf", Qt::Key_F3, Qt::NoModifier, "x.pdf"},
      {"Ctrl+U", " my file name.txt ", Qt::Key_U, Qt::ControlModifier, "my_file_name.txt"},
      {"Ctrl+Shift+U", "a tale of two", Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier, "A_Tale_of_Two"},
  };
  request(1, "*.tbx");
  drive = [&](frmGetFileFromTree &w) {
    for (const KeyCase &k : keys) {
      SCOPED_TRACE(k.what);
      w.txtFileName->setText(k.line);
      QTest::keyClick(w.txtFileName, k.key, k.mods);
      EXPECT_EQ(w.txtFileName->text(), k.expected);
    }
    EXPECT_EQ(w.txtSearchSpec->currentText(), "*.docx");  // Ctrl+F3 set it
    // Escape leaves without a choice.
    w.txtFileName->setText("kept.tbx");
    QTest::keyClick(w.txtFileName, Qt::Key_Escape);
  };
  show();
  EXPECT_EQ(host().DialogResult, 0);
  EXPECT_EQ(host().value("ChosenPath").toString(), "");
}

TEST_F(ListerTest, PatternBoxAndF3) {
  request(0, "*.tbx");
  drive = [this](frmGetFileFromTree &w) {
    w.txtSearchSpec->setCurrentText("*.txt");
    EXPECT_EQ(listed(w).size(), 4);  // typing alone does not list
    QTest::keyClick(w.txtSearchSpec, Qt::Key_Return);
    EXPECT_EQ(listed(w), QStringList{"notes.txt"});
    struct Case {
      QString from, to;
    };
    for (const Case &c : {Case{"*.*", "*.rtf"}, Case{"*.rtf", "*.docx"}, Case{"*.docx", "*.rtf;*.doc;*.docx"},
                          Case{"*.rtf;*.doc;*.docx", "*.txt;*.lst"}, Case{"*.TXT;*.lst", "*.*"},
                          Case{"*.pdf", "*.pdf"}}) {
      w.txtSearchSpec->setCurrentText(c.from);
      QTest::keyClick(w.ListView1, Qt::Key_F3);
      EXPECT_EQ(w.txtSearchSpec->currentText(), c.to) << c.from.toStdString();
    }
    // Only the text changes; the list follows at the next reading.
    EXPECT_EQ(listed(w), QStringList{"notes.txt"});
    w.Cancel();
  };
  show();
  EXPECT_EQ(shown, 1);
}

// Up to 1,000 files are listed in one go; from 1,001 on the listing shows
// its progress and Stop, which ends it with the files read so far.
TEST_F(ListerTest, LongListingsShowProgressAndStop) {
  for (int n : {1000, 1001}) {
    const QString folder = QStringLiteral("many%1").arg(n);
    QDir(this->folder()).mkpath(folder);
    for (int i = 0; i < n; ++i) QFile(path(QStringLiteral("%1/f%2.txt").arg(folder).arg(i, 4, 10, QChar('0')))).open(QIODevice::WriteOnly);
  }
  request(0, "*.*");
  drive = [this](frmGetFileFromTree &w) {
    int firesWhileListing = 0;
    bool stopSeen = false, progressSeen = false;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      if (!w.isListing()) return;
      ++firesWhileListing;
      stopSeen = stopSeen || w.cmdEscape->isVisibleTo(&w);
      progressSeen = progressSeen || w.ProgressBar1->isVisibleTo(&w);
      if (firesWhileListing == 5) QTest::keyClick(w.cmdEscape, Qt::Key_Space);
    });
    timer.start();
    w.SetTreePath(path("many1000"));
    EXPECT_EQ(firesWhileListing, 0);
    EXPECT_EQ(listed(w).size(), 1000);
    EXPECT_TRUE(messageTexts().isEmpty());

    w.SetTreePath(path("many1001"));
    timer.stop();
    EXPECT_TRUE(stopSeen);
    EXPECT_TRUE(progressSeen);
    const int read = int(listed(w).size());
    EXPECT_GE(read, 3);
    EXPECT_LT(read, 1001);
    EXPECT_EQ(messageTexts(), QStringList{listingStoppedText(read, 1001)});
    EXPECT_TRUE(listingStoppedText(read, 1001).endsWith("of the 1,001 files in this directory were read."));
    EXPECT_FALSE(w.cmdEscape->isVisibleTo(&w));
    w.Cancel();
  };
  show();
  EXPECT_EQ(listingStoppedText(1234, 5000), "Only 1,234 of the 5,000 files in this directory were read.");
}

TEST_F(ListerTest, ClosingStopsTheListingFirst) {
  QDir(folder()).mkpath("many");
  for (int i = 0; i < 1500; ++i) QFile(path(QStringLiteral("many/f%1.txt").arg(i, 4, 10, QChar('0')))).open(QIODevice::WriteOnly);
  request(0, "*.*");
  drive = [this](frmGetFileFromTree &w) {
    QTimer::singleShot(0, &w, [&w] {
      w.Cancel();
      // A second listing asked for meanwhile does not start.
      w.SetTreePath(QDir::rootPath());
    });
    w.SetTreePath(path("many"));
    EXPECT_FALSE(w.isListing());
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_LT(listed(w).size(), 1500);
    EXPECT_EQ(w.currentFolder(), path("many"));
  };
  show();
  EXPECT_TRUE(messageTexts().isEmpty());
  EXPECT_EQ(host().DialogResult, 0);
}

// The rows' size and date texts, pictures and tips are made as the list
// asks for them; what the list shows of each row is what it always was.
TEST_F(ListerTest, RowsShowTheirSizeDateIconAndTipAsTheListAsks) {
  QDir(folder()).mkpath("shown");
  const QDateTime when = QDateTime::currentDateTime().addDays(-3);
  for (const auto &[name, size] : {std::pair<QString, qint64>{"a.txt", 0}, {"b.rtf", 1234567},
                                   {QStringLiteral("\u03b3\u03b4.txt"), 12}}) {
    QFile file(path(QStringLiteral("shown/") + name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(size));
    file.setFileTime(when, QFileDevice::FileModificationTime);
  }
  host().keepValue("PickerFolder", path("shown"));
  request(0, "*.*");
  drive = [this](frmGetFileFromTree &w) {
    ASSERT_EQ(listed(w), (QStringList{"a.txt", "b.rtf", QStringLiteral("\u03b3\u03b4.txt")}));
    const QAbstractItemModel *m = w.ListView1->model();
    const QString date = formatDateTime(QFileInfo(path("shown/b.rtf")).lastModified(), "mm/dd/yyyy  hh:mm");
    struct Row {
      QString size;
      bool tip;
    };
    const Row rows[] = {{"", false}, {"1,234,567", false}, {"12", true}};
    for (int r = 0; r < 3; ++r) {
      SCOPED_TRACE(r);
      EXPECT_EQ(m->data(m->index(r, 1)).toString(), rows[r].size);
      EXPECT_EQ(m->data(m->index(r, 2)).toString(), date);
      EXPECT_EQ(m->data(m->index(r, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
      EXPECT_FALSE(m->data(m->index(r, 0), Qt::TextAlignmentRole).isValid());
      EXPECT_FALSE(qvariant_cast<QIcon>(m->data(m->index(r, 0), Qt::DecorationRole)).isNull());
      EXPECT_FALSE(m->data(m->index(r, 1), Qt::DecorationRole).isValid());
      EXPECT_EQ(m->data(m->index(r, 0), Qt::ToolTipRole).toString(), rows[r].tip ? "Unicode name" : "");
      EXPECT_EQ(w.ListItems->topLevelItem(r)->text(2), date);  // asked twice, the same text
    }
    // A text put on a row itself is the one shown.
    w.ListItems->topLevelItem(1)->setText(1, "x");
    EXPECT_EQ(m->data(m->index(1, 1)).toString(), "x");
    w.Cancel();
  };
  show();
}

TEST_F(ListerTest, SortingBySizeAndDateGoesByNumberAndTime) {
  QDir(folder()).mkpath("sizes");
  struct File {
    const char *name;
    qint64 size;
    int daysAgo;
  };
  // 1 GB and more would misorder as "000,000,000" text.
  const File files[] = {{"small.txt", 10, 1}, {"huge.bin", (qint64(1) << 30) + 1, 30}, {"mid.txt", 2000, 400}};
  for (const File &f : files) {
    QFile file(path(QStringLiteral("sizes/") + f.name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(f.size));
    file.setFileTime(QDateTime::currentDateTime().addDays(-f.daysAgo), QFileDevice::FileModificationTime);
  }
  host().keepValue("PickerFolder", path("sizes"));
  request(0, "*.*");
  drive = [this](frmGetFileFromTree &w) {
    EXPECT_EQ(listed(w), (QStringList{"huge.bin", "mid.txt", "small.txt"}));
    EXPECT_EQ(column(w, 1), (QStringList{"1,073,741,825", "2,000", "10"}));
    const QDateTime when = QFileInfo(path("sizes/mid.txt")).lastModified();
    EXPECT_EQ(column(w, 2)[1], formatDateTime(when, "mm/dd/yyyy  hh:mm"));
    w.ListItems->topLevelItem(1)->setSelected(true);
    // Each click on a heading turns the order round.
    Q_EMIT w.ListView1->header()->sectionClicked(1);
    EXPECT_EQ(listed(w), (QStringList{"huge.bin", "mid.txt", "small.txt"}));
    Q_EMIT w.ListView1->header()->sectionClicked(1);
    EXPECT_EQ(listed(w), (QStringList{"small.txt", "mid.txt", "huge.bin"}));
    EXPECT_TRUE(w.ListItems->topLevelItem(1)->isSelected());  // mid.txt kept its selection
    Q_EMIT w.ListView1->header()->sectionClicked(2);
    EXPECT_EQ(listed(w), (QStringList{"small.txt", "huge.bin", "mid.txt"}));  // the order turned: newest first
    EXPECT_EQ(w.sortColumn(), 2);
    w.Cancel();
  };
  show();
  // The sort lasts for the run: the next showing lists by date at once.
  drive = [this](frmGetFileFromTree &w) {
    EXPECT_EQ(listed(w), (QStringList{"small.txt", "huge.bin", "mid.txt"}));
    w.Cancel();
  };
  show();
}

TEST_F(ListerTest, SplitterLimits) {
  struct Case {
    int kept;
    std::function<int(int width)> expected;
  };
  const QList<Case> cases = {
      {10, [](int) { return 40; }},
      {100000, [](int width) { return width - 40; }},
      {250, [](int) { return 250; }},
  };
  for (const Case &c : cases) {
    host().setSetting("Picker.SplitterLeft", c.kept);
    request(0, "*.*");
    drive = [&](frmGetFileFromTree &w) {
      w.show();
      QApplication::processEvents();
      EXPECT_EQ(w.imgSplitV->sizes().value(0), c.expected(w.imgSplitV->width())) << c.kept;
      // Dragged to either edge, the divider stops 40 pixels short of it.
      const int inner = w.imgSplitV->width();
      w.imgSplitV->setSizes({inner, 0});
      EXPECT_EQ(w.imgSplitV->sizes().value(0), inner - 40);
      w.imgSplitV->setSizes({0, inner});
      EXPECT_EQ(w.imgSplitV->sizes().value(0), 40);
      w.Cancel();
    };
    show();
  }
}

// A PDF among the chosen goes to the PDF program; the caller gets nothing.
TEST_F(ListerTest, AFileOfAnotherProgramGoesToItsProgram) {
  writeFile("tables/report.pdf", "%PDF-1.4");
  const QString viewer = writeFile("viewer/pdfview", "#!/bin/sh\n");
  QFile::setPermissions(viewer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  host().setSetting("PdfProgram", viewer);
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  QList<QUrl> opened;
  setUrlOpener([&](const QUrl &u) {
    opened << u;
    return true;
  });
  request(0, "*.*");
  drive = [this](frmGetFileFromTree &w) {
    // A shortcut's name goes to the desktop's opener; the lister stays.
    w.txtFileName->setText("Desk link.url");
    w.cmdOk->click();
    EXPECT_EQ(w.result(), 0);
    w.ListView1->clearSelection();
    for (const QString &name : {QString("a.tbx"), QString("report.pdf")}) {
      w.selectName(name);
      w.ListItems->currentItem()->setSelected(true);
    }
    w.cmdOk->click();
  };
  show();
  EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(path("tables/Desk link.url"))});
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, viewer);
  EXPECT_EQ(started[0].arguments, QStringList{path("tables/report.pdf")});
  EXPECT_EQ(host().DialogResult, 0);
  EXPECT_EQ(host().value("ChosenPath").toString(), "");
  EXPECT_EQ(host().value("ChosenCount").toInt(), 0);
  EXPECT_TRUE(host().value("ChosenPaths").toStringList().isEmpty());
}

TEST_F(ListerTest, FindFileInListSelectsTheMatchInTheVisibleList) {
  request(0, "*.*");
  QStringList searched{"TBX", "TBX", "notes", "notes"};
  int windows = 0;
  frmFindStingInList::setRunner([&](frmFindStingInList &f) {
    EXPECT_EQ(f.windowTitle(), "Find file in list");
    f.txtStrToFind->setText(searched.value(windows++));
    f.cmdSearch->click();
  });
  drive = [&](frmGetFileFromTree &w) {
    w.selectRow(0);
    QTest::keyClick(w.ListView1, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(w.currentName(), "b.tbx");  // from the entry after the selected one
    EXPECT_EQ(w.ListItems->selectedItems().size(), 1);
    EXPECT_EQ(w.txtFileName->text(), "b.tbx");
    QTest::keyClick(w.ListView1, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(w.currentName(), "c.tbx");
    // Past the end: asked to start again from the top.
    w.selectRow(4);
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(w.ListView1, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(messageTexts(), QStringList{noFindText("notes")});
    EXPECT_EQ(w.currentName(), "notes.txt");
    EXPECT_EQ(windows, 4);
    w.Cancel();
  };
  show();
}

// With no entry selected (the current one clicked off), "Find file in
// list" starts at the first entry: a match there needs no second round.
TEST_F(ListerTest, FindFileInListWithNothingSelectedStartsAtTheFirst) {
  request(0, "*.*");
  frmFindStingInList::setRunner([](frmFindStingInList &f) {
    f.txtStrToFind->setText("A.TBX");
    f.cmdSearch->click();
  });
  drive = [&](frmGetFileFromTree &w) {
    w.selectRow(0);
    w.ListView1->clearSelection();
    ASSERT_EQ(w.currentRow(), 0);
    QTest::keyClick(w.ListView1, Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
    EXPECT_EQ(w.currentName(), "a.tbx");
    EXPECT_EQ(w.ListItems->selectedItems().size(), 1);
    w.Cancel();
  };
  show();
  frmFindStingInList::setRunner(nullptr);
}

// The window commands of its own: F1 only when saving, the background
// colour kept for the next showing, centring on the main window.
TEST_F(ListerTest, EnterFileNameAndBackgroundColour) {
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(QColor(0x10, 0x20, 0x30)); });
  request(0, "*.*");
  drive = [this](frmGetFileFromTree &w) {
    QTest::keyClick(w.ListView1, Qt::Key_F1);
    EXPECT_EQ(messageTexts(), QStringList{"Only available when saving files."});
    w.findChild<QAction *>("mnuMisc_Colours")->trigger();
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0x10, 0x20, 0x30));
    w.Cancel();
  };
  show();
  setColourDialog(nullptr);
  // A Windows colour value: blue in the high byte.
  EXPECT_EQ(host().setting("Picker.BackColour").toLongLong(), 0x302010);
}

// A kept folder deleted since starts the lister in the current folder;
// Ctrl+A and Enter in the list hand back every file.
TEST_F(ListerTest, ADeletedStartFolderAndEveryFileByKeys) {
  QDir(folder()).mkpath("gone");
  host().keepValue("PickerFolder", path("gone"));
  QDir(path("gone")).removeRecursively();
  QDir::setCurrent(path("tables"));
  request(0, "*.tbx");
  drive = [this](frmGetFileFromTree &w) {
    EXPECT_EQ(w.currentFolder(), path("tables"));
    QTest::keyClick(w.ListView1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.ListView1, Qt::Key_Down);  // the name line follows the list
    QTest::keyClick(w.ListView1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.ListView1, Qt::Key_Return);
  };
  show();
  EXPECT_EQ(host().DialogResult, 1);
  EXPECT_EQ(host().value("ChosenCount").toInt(), 4);
  EXPECT_EQ(host().value("ChosenPath").toString(), path("tables/b.tbx"));
}

TEST(ListerRulesTest, NonTextFilesByTheirEnding) {
  for (const char *yes : {"a.PDF", "b.pdf", "c.xlsx", "d.accdb", "e.DOX", "f.mp3", "g.wmf"})
    EXPECT_TRUE(isNonTextFile(yes)) << yes;
  for (const char *no : {"a.docx", "b.png", "c.tbx", "d.rtf", "e.htm", "f.txt", "pdf"})
    EXPECT_FALSE(isNonTextFile(no)) << no;
}

}  // namespace
}  // namespace vh
