#pragma once
// The small windows of the dataset maker: the start-up choice, the choice
// of how to make a dataset from files and the comment window (the label
// editor is the shared frmEditNode).  Each is modal and hands its answer
// back through the program's values (DialogState, DatasetTemplate) or its
// own result.

#include <QDialog>
#include <QFont>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QToolButton;

namespace vh::grower {

// A font at a size in points that need not be whole (Calibri 11.25).
QFont SizedFont(const QString &family, double points);

// The desktop's file manager on a folder; when there is none to open it, a
// message names the folder.
void ExploreDatasetFolder(const QString &folder, QWidget *parent = nullptr);

// This program's cannot-locate box: a beep and a warning titled with the
// current folder that names the path ("( Filename empty! )" for none).
void ShowGrowerCannotLocate(const QString &path, QWidget *parent = nullptr);
// Starts a program of the suite with one argument (flag "IsDir": a
// folder), or shows the box above naming the last place it was looked for.
bool StartSuiteProgram(const QString &command, const QString &argument, const QString &flag = QString(),
                       QWidget *parent = nullptr);
// The Unicode file explorer GlyphAtlas on a folder.
bool RunGlyphAtlas(const QString &folder, QWidget *parent = nullptr);

class frmChooseOption : public QDialog, public ModalDriver<frmChooseOption> {
 public:
  explicit frmChooseOption(QWidget *parent = nullptr);
  // DialogState 1 to load a dataset, 0 otherwise (also the close box).
  static void showModal(QWidget *parent = nullptr);
  QPushButton *cmdLoadFromFrame, *cmdVHXFromTree;
};

class frmAskToMakeDataset : public QDialog, public ModalDriver<frmAskToMakeDataset> {
 public:
  frmAskToMakeDataset(const QString &pickerPattern, QWidget *parent = nullptr);
  // DialogState 1 flat, 2 branch, 0 cancelled; DatasetTemplate the
  // template chosen.
  static void showModal(const QString &pickerPattern, QWidget *parent = nullptr);
  QTextEdit *RichTextBox1;
  // A click on a picture shows it in the image window.
  QToolButton *Image1, *Image2, *Image3;
  QComboBox *txtSearchSpec;
  QPushButton *cmdFlat, *cmdBranch, *cmdCancel;
};

class frmComment : public QDialog, public ModalDriver<frmComment> {
 public:
  frmComment(const QString &datasetPath, const QString &comment, QWidget *parent = nullptr);
  static std::optional<QString> edit(const QString &datasetPath, const QString &comment, QWidget *parent = nullptr);
  QPlainTextEdit *txtComment;
  QPushButton *cmdAccept, *cmdReject;
  bool accepted = false;
};

}  // namespace vh::grower
