#include "report_forms/examine_databases.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/file_helpers.h"
#include "common/database_windows/table_messages.h"
#include "common/platform/documents/dbase_table.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"

namespace vh::tabulist {

namespace {

void warningSound() {
  if (qobject_cast<QApplication *>(QCoreApplication::instance())) QApplication::beep();
}

// At most this many names in a message; the rest are counted.
QString namedList(const QStringList &names) {
  QStringList shown = names.mid(0, 20);
  if (names.size() > 20) shown << QStringLiteral("... and %1 more").arg(names.size() - 20);
  return shown.join(QStringLiteral("\r\n"));
}

}  // namespace

const QStringList &examineCounties() {
  static const QStringList counties = {
      "Antrim",  "Armagh",   "Belfast",  "Carlow",  "Cavan",     "Clare",     "Cork",    "Derry",   "Donegal",
      "Down",    "Dublin",   "Fermanagh", "Galway", "Kerry",     "Kildare",   "Kilkenny", "Laois",  "Leitrim",
      "Morvane", "Longford", "Louth",    "Mayo",    "Meath",     "Monaghan",  "Offaly",  "Roscommon", "Sligo",
      "Tipperary", "Tyrone", "Waterford", "Westmeath", "Wexford", "Wicklow"};
  return counties;
}

bool readRespondent(const QString &path, Judgements *judgements, QString *why) {
  for (auto &s : *judgements) s = {false, false, false};
  dbase::Problem problem;
  // Read-only, on its own: the evaluation changes no table and holds none.
  auto table = dbase::Table::open(path, dbase::Table::Mode::ReadOnly, &problem);
  if (!table) {
    if (why) *why = openFailureText(path, problem);
    return false;
  }
  const quint32 records = std::min<quint32>(table->recordCount(), kExamineStructures);
  for (quint32 r = 0; r < records; ++r)
    for (int j = 0; j < 3; ++j)
      if (j + 1 < table->fieldCount()) (*judgements)[r][j] = table->value(r, j + 1).trimmed() == QLatin1String("yes");
  return true;
}

QString structureTableText(const QList<CountyCounts> &counties) {
  QString t = QStringLiteral(
      "<TABLE BORDER CELLPADDING = 4>\r\n<TR>\r\n<TD BGCOLOR=#E0DFD0>County</TD>\r\n<TD BGCOLOR=#E0DFD0>No "
      "problem</TD>\r\n<TD BGCOLOR=#E0DFD0>A bit strange</TD>\r\n<TD BGCOLOR=#E0DFD0>Unacceptable</TD>\r\n<TD "
      "BGCOLOR=#E0DFD0>Respondent total</TD>\r\n</TR>");
  const QStringList &names = examineCounties();
  for (int c = 0; c < counties.size() && c < names.size(); ++c) {
    const CountyCounts &n = counties[c];
    t += QStringLiteral("<TR>\r\n<TD>") + names[c] + QStringLiteral("</TD>\r\n");
    for (int j = 0; j < 3; ++j) {
      const int p = n.files == 0 ? 0 : int(roundHalfEven(double(n.k[j]) / n.files * 100.0));
      t += QStringLiteral("<TD>%1 [%2]</TD>\r\n").arg(p).arg(n.k[j]);
    }
    t += QStringLiteral("<TD>%1</TD>\r\n</TR>\r\n").arg(n.files);
  }
  return t + QStringLiteral("\r\n</TABLE>\r\n");
}

QString structureFileName(int s) { return QStringLiteral("Structure_%1.csv").arg(s + 1, 2, 10, QLatin1Char('0')); }

QStringList countyFiles(const QStringList &files, const QString &county) {
  QStringList out;
  for (const QString &f : files)
    if (f.startsWith(county, Qt::CaseInsensitive) && f.endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive)) out << f;
  return out;
}

frmExamineAllDbs::frmExamineAllDbs(const QString &sourceFolder, QWidget *parent)
    : QDialog(parent), ExamineSourceFolder(sourceFolder) {
  setObjectName(QStringLiteral("frmExamineAllDbs"));
  setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  menuBar = objectNamed(new QMenuBar(this), "mnuBar");
  QAction *closeItem = menuBar->addAction(QStringLiteral("&Close"));
  closeItem->setObjectName(QStringLiteral("mnuClose"));
  QAction *folder = menuBar->addAction(QStringLiteral("&Source directory"));
  folder->setObjectName(QStringLiteral("mnuSourceDirectory"));
  QAction *proceed = menuBar->addAction(QStringLiteral("&Proceed"));
  proceed->setObjectName(QStringLiteral("mnuProceed"));
  connect(closeItem, &QAction::triggered, this, [this] { close(); });
  connect(folder, &QAction::triggered, this, [this] { ChooseSourceFolder(); });
  connect(proceed, &QAction::triggered, this, [this] { Proceed(); });
  auto field = [this](const char *name) {
    auto *e = objectNamed(new QLineEdit(this), name);
    e->setReadOnly(true);
    return e;
  };
  txtCounty = field("txtCounty");
  txtCurrentFile = field("txtCurrentFile");
  txtOutputFile = field("txtOutputFile");
  txtDatabaseNo = field("txtDatabaseNo");
  txtStructureNo = field("txtStructureNo");
  txtOutput = objectNamed(new QPlainTextEdit(this), "txtOutput");
  txtOutput->setReadOnly(true);
  txtOutput->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtOutput->setFont(QFont(QStringLiteral("Courier New"), 9));
  cmdStop = objectNamed(new QPushButton(QStringLiteral("Stop"), this), "cmdStop");
  cmdStop->hide();
  connect(cmdStop, &QPushButton::clicked, this, [this] {
    QApplication::processEvents();
    ExamineStopRequested = true;
  });
  auto *form = new QFormLayout;
  form->addRow(QStringLiteral("County"), txtCounty);
  form->addRow(QStringLiteral("Current File"), txtCurrentFile);
  form->addRow(QStringLiteral("Output File"), txtOutputFile);
  form->addRow(QStringLiteral("Database No."), txtDatabaseNo);
  form->addRow(QStringLiteral("Structure No."), txtStructureNo);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addLayout(form);
  layout->addWidget(txtOutput, 1);
  layout->addWidget(cmdStop, 0, Qt::AlignRight);
  setWindowTitle(ExamineSourceFolder);
  resize(720, 560);
}

void frmExamineAllDbs::showModal(QString &sourceFolder, QWidget *parent) {
  frmExamineAllDbs window(sourceFolder, parent);
  runModal(window);
  sourceFolder = window.ExamineSourceFolder;
}

void frmExamineAllDbs::ChooseSourceFolder() {
  FileDialogRequest ask;
  ask.kind = FileDialogRequest::Open;
  ask.title = QStringLiteral("Select a file to specify directory");
  ask.filters = dialogFilters(QStringLiteral("Databases (*.dbf)|*.dbf"));
  ask.initialFolder = ExamineSourceFolder;
  const auto chosen = RunFileDialog(ask);
  if (!chosen || chosen->isEmpty()) return;
  ExamineSourceFolder = QFileInfo(*chosen).absolutePath();
  setWindowTitle(ExamineSourceFolder);
}

void frmExamineAllDbs::Proceed() {
  if (ExamineRunning) return;
  if (ExamineSourceFolder.isEmpty() || !QFileInfo(ExamineSourceFolder).isDir()) {
    warningSound();
    msgBox(QStringLiteral("Specify source directory for databases befor your proceed."), mb::OkOnly | mb::Exclamation);
    return;
  }
  ExamineAllDatabases();
}

void frmExamineAllDbs::ExamineAllDatabases() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ExamineRunning = true;
  ExamineStopRequested = false;
  WrittenFiles.clear();
  const QDir folder(ExamineSourceFolder);
  const QStringList all = folder.entryList({QStringLiteral("*.dbf"), QStringLiteral("*.DBF"), QStringLiteral("*.Dbf")},
                                           QDir::Files, QDir::Name);
  const QStringList &counties = examineCounties();
  // Each respondent table is read once; every structure's counts come
  // from that one reading.
  QList<QList<CountyCounts>> counts(kExamineStructures, QList<CountyCounts>(counties.size()));
  QStringList unreadable;
  cmdStop->show();
  int d = 0;
  for (int c = 0; c < counties.size() && !ExamineStopRequested; ++c) {
    txtCounty->setText(counties[c] + QStringLiteral("*.dbf"));
    for (const QString &name : countyFiles(all, counties[c])) {
      txtCurrentFile->setText(name);
      txtDatabaseNo->setText(QStringLiteral("%1 of %2").arg(d + 1).arg(all.size()));
      QApplication::processEvents();
      if (ExamineStopRequested) break;
      Judgements j;
      QString why;
      ++d;
      if (!readRespondent(folder.filePath(name), &j, &why)) {
        // A table that cannot be read is no respondent.
        unreadable << name;
        continue;
      }
      for (int s = 0; s < kExamineStructures; ++s) {
        CountyCounts &n = counts[s][c];
        ++n.files;
        for (int k = 0; k < 3; ++k) n.k[k] += j[s][k] ? 1 : 0;
      }
    }
  }
  QStringList failed;
  if (!ExamineStopRequested) {
    for (int s = 0; s < kExamineStructures; ++s) {
      const QString text = structureTableText(counts[s]);
      txtStructureNo->setText(QStringLiteral("%1 of %2").arg(s + 1).arg(kExamineStructures));
      txtOutputFile->setText(structureFileName(s));
      txtOutput->setPlainText(text);
      QString error;
      const QString target = folder.filePath(structureFileName(s));
      if (QFileInfo(target).isDir() || !writeWholeFile(target, text.toLatin1(), &error))
        failed << structureFileName(s) + (error.isEmpty() ? QString() : QStringLiteral(": ") + error);
      else
        WrittenFiles << structureFileName(s);
    }
  }
  cmdStop->hide();
  QApplication::restoreOverrideCursor();
  warningSound();
  if (ExamineStopRequested) {
    msgBox(QStringLiteral("Text file generation aborted by user."), mb::OkOnly | mb::Exclamation);
    ExamineStopRequested = false;
  } else {
    QString text = QLatin1Char(' ') + QString::number(WrittenFiles.size()) +
                   QStringLiteral(" output files created with the extension .CSV\t\r\n");
    if (!failed.isEmpty())
      text += QStringLiteral("\r\nThese output files could not be written:\r\n\r\n") + namedList(failed) +
              QStringLiteral("\r\n");
    if (!unreadable.isEmpty())
      text += QStringLiteral("\r\nThese tables could not be read and were left out:\r\n\r\n") + namedList(unreadable) +
              QStringLiteral("\r\n");
    msgBox(text, (failed.isEmpty() && unreadable.isEmpty() ? mb::Information : mb::Exclamation) | mb::OkOnly);
  }
  ExamineRunning = false;
}

void frmExamineAllDbs::closeEvent(QCloseEvent *event) {
  if (ExamineRunning) {
    msgBox(QStringLiteral("Programm is still working..."), mb::OkOnly | mb::Information);
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void frmExamineAllDbs::keyPressEvent(QKeyEvent *event) {
  // Esc stops a running evaluation; otherwise it closes as the close box.
  if (event->key() == Qt::Key_Escape) {
    if (ExamineRunning) ExamineStopRequested = true;
    else close();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace vh::tabulist
