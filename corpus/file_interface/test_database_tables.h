#pragma once
// The corpus program on a dataset of three dBASE tables and a text, with the
// table window's wiring installed: for the table tests and the screenshot tool.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "common/database_windows/table_source.h"
#include "common/database_windows/table_structure.h"
#include "common/datasets/dataset.h"
#include "common/platform/documents/dbase_table.h"
#include "common/platform/system/drives.h"
#include "common/platform/widgets/grid.h"
#include "common/report_forms/report_form.h"
#include "corpus/file_interface/database_window.h"
#include "corpus/file_interface/database_wiring.h"
#include "corpus/file_interface/table_runs.h"
#include "corpus/file_interface/table_search_windows.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/test_corpus_main_window.h"

namespace vh::corpus {

inline const QList<dbase::Field> kFields{{"NAME", 'C', 20, 0, 0}, {"CITY", 'C', 12, 0, 0}, {"AGE", 'N', 3, 0, 0}};

// A table with a memo field, as the sample tables have; the last memo runs
// over two lines.
inline void makeMemoTable(const QString &file) {
  ASSERT_TRUE(dbase::Table::create(file, {{"NAME", 'C', 10, 0, 0}, {"NOTES", 'M', 10, 0, 0}}));
  auto t = dbase::Table::open(file, dbase::Table::Mode::Exclusive);
  ASSERT_TRUE(t);
  ASSERT_TRUE(t->appendRecord({"Wren", "Small and loud"}));
  ASSERT_TRUE(t->appendRecord({"Owl", "Hoots at night"}));
  ASSERT_TRUE(t->appendRecord({"Crow", "Clever\r\nand black"}));
}

class DatabaseTablesTest : public CorpusMainWindowTest {
 protected:
  void SetUp() override {
    CorpusMainWindowTest::SetUp();
    QDir(folder()).mkpath("Tables");
    makeTable("Tables/a.dbf", {{"Smith", "Bonn", "40"}, {"Smithson", "Rome", "12"}, {"SMITH", "Oslo", "50"}});
    makeTable("Tables/b.dbf", {{"Jones", "Bonn", "30"}, {"Brown {x}\\", "Bonn", "60"}});
    makeTable("Tables/c.dbf", {{"Miller", "Zebraville", "70"}});
    writeFile("Tables/notes.txt", "Some notes.\r\n");
    const DatasetDocument doc = listDataset("Tables", {"a.dbf", "notes.txt", "b.dbf", "c.dbf"}, ";");
    writeFile("Tables/Tables.VHX", serializeDataset(doc));
    installDatabaseWiring(window);
    frmDataBase::setRunner([this](frmDataBase &w) {
      shownTables << w.CurrentDbPath;
      if (onTable) onTable(w);
    });
  }
  void TearDown() override {
    frmDataBase::setRunner({});
    frmExtract::setRunner({});
    CorpusCommands::shared().clearProvided();
    CorpusMainWindowTest::TearDown();
  }
  void makeTable(const QString &name, const QList<QStringList> &rows) {
    ASSERT_TRUE(dbase::Table::create(path(name), kFields));
    auto t = dbase::Table::open(path(name), dbase::Table::Mode::Exclusive);
    ASSERT_TRUE(t);
    for (const QStringList &r : rows) ASSERT_TRUE(t->appendRecord(r));
  }
  void loadTables() {
    window.startUp({path("Tables/Tables.VHX")});
    ASSERT_EQ(window.NodeCount, 5);
  }
  // The tables as a list with the given entries ticked, the output folder
  // "out"; "Copy c&hecked files" runs, keeping the folder and copying.
  QStringList copyCheckedEntries(const QList<int> &entries, const std::function<void()> &before = {}) {
    loadTables();
    QDir(folder()).mkpath("out");
    window.settings.set(343, path("out"));
    window.menuAction("Tree or list di&splay")->trigger();
    EXPECT_NE(window.FileDisplayMode, 0);
    QListWidget *list = window.fileList();
    for (int i : entries) list->item(i)->setCheckState(Qt::Checked);
    if (before) before();
    prompts().clear();
    prompts().queueAnswer(mb::No);   // keep the output folder
    prompts().queueAnswer(mb::Yes);  // copy
    window.menuAction("Copy c&hecked files to output folder")->trigger();
    return messages();
  }
  // Opens `table` through F4 and hands the table window, shown and active,
  // to `drive`; the window is closed after it.
  void openTable(const QString &table, const std::function<void(frmDataBase &)> &drive) {
    window.settings.set(line::NoOwnFileInterface, 1);
    dialogAnswer = {path(table)};
    bool ran = false;
    onTable = [&](frmDataBase &w) {
      w.show();
      QApplication::setActiveWindow(&w);
      drive(w);
      ran = true;
      w.close();
    };
    QTest::keyClick(&window, Qt::Key_F4);
    onTable = {};
    ASSERT_TRUE(ran);
  }
  // The records a table shows, their trimmed values joined by "|".
  QStringList tableRows(const QString &name) {
    QStringList rows;
    auto t = dbase::Table::open(path(name), dbase::Table::Mode::ReadOnly);
    for (quint32 r = 0; t && r < t->recordCount(); ++r) {
      if (t->isDeleted(r)) continue;
      QStringList values;
      for (int f = 0; f < t->fieldCount(); ++f) values << t->value(r, f).trimmed();
      rows << values.join('|');
    }
    return rows;
  }
  QStringList messages() const {
    QStringList out;
    for (const auto &m : prompts().messages) out << m.text;
    return out;
  }
  CorpusMainWindow window;
  QStringList shownTables;
  std::function<void(frmDataBase &)> onTable;
};

}  // namespace vh::corpus
