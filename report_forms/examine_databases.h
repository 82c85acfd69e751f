#pragma once
// frmExamineAllDbs, "Examine all databases": a folder of questionnaire
// tables, one a respondent named after the respondent's county, each record
// s + 1 holding the judgements on structure s in its fields 2 to 4, counted
// county by county into one HTML table per structure (Structure_01.csv to
// Structure_57.csv, written into the folder).

#include <QDialog>
#include <QList>
#include <QStringList>
#include <array>

#include "common/platform/system/modal_driver.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QMenuBar;

namespace vh::tabulist {

inline constexpr int kExamineStructures = 57;
const QStringList &examineCounties();

// One respondent's judgements: per structure whether fields 2, 3 and 4
// hold exactly "yes" ("No problem", "A bit strange", "Unacceptable").
using Judgements = std::array<std::array<bool, 3>, kExamineStructures>;
// False (with the reason) for a table that cannot be read; a table with
// fewer records judges the structures it lacks not at all.
bool readRespondent(const QString &path, Judgements *judgements, QString *why);

struct CountyCounts {
  int k[3] = {0, 0, 0};
  int files = 0;
};
// The HTML table of one structure, a row per county in list order.
QString structureTableText(const QList<CountyCounts> &counties);
// "Structure_01.csv" for s = 0.
QString structureFileName(int s);
// The respondent tables of a county among the folder's file names: those
// that begin with its name and end in ".dbf", case ignored, in list order.
QStringList countyFiles(const QStringList &files, const QString &county);

class frmExamineAllDbs : public QDialog, public ModalDriver<frmExamineAllDbs> {
 public:
  explicit frmExamineAllDbs(const QString &sourceFolder, QWidget *parent = nullptr);
  // The folder chosen last comes back through `sourceFolder`.
  static void showModal(QString &sourceFolder, QWidget *parent = nullptr);

  QString ExamineSourceFolder;
  bool ExamineRunning = false;
  bool ExamineStopRequested = false;
  QStringList WrittenFiles;

  void ChooseSourceFolder();
  void Proceed();
  void ExamineAllDatabases();

  QMenuBar *menuBar;
  QLineEdit *txtCounty, *txtCurrentFile, *txtOutputFile, *txtDatabaseNo, *txtStructureNo;
  QPlainTextEdit *txtOutput;
  QPushButton *cmdStop;

 protected:
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
};

}  // namespace vh::tabulist
