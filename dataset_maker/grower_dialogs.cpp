#include "dataset_maker/grower_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/platform/system/message_box.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_paths.h"
#include "dataset_maker/grower_globals.h"
#include "dataset_maker/viewer_windows.h"

namespace vh::grower {

QFont SizedFont(const QString &family, double points) {
  QFont font(family);
  font.setPointSizeF(points);
  return font;
}

void ExploreDatasetFolder(const QString &folder, QWidget *parent) { ExploreFolder(folder, parent); }

void ShowGrowerCannotLocate(const QString &path, QWidget *parent) {
  QApplication::beep();
  msgBox(cannotLocateText(path, CannotLocateForm::Brief), mb::OkOnly | mb::Exclamation,
         QDir::toNativeSeparators(QDir::currentPath()), parent);
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

bool StartSuiteProgram(const QString &command, const QString &argument, const QString &flag, QWidget *parent) {
  const ProgramLocation where = locateSuiteProgram(command);
  if (!where.found) {
    ShowGrowerCannotLocate(where.path, parent);
    return false;
  }
  return RunSuiteProgram(where.path, argument, flag);
}

bool RunGlyphAtlas(const QString &folder, QWidget *parent) {
  return StartSuiteProgram(QStringLiteral("C:\\Drive_G\\Varnholt\\GlyphAtlas\\GlyphAtlas.exe"), folder,
                           QStringLiteral("IsDir"), parent);
}

frmChooseOption::frmChooseOption(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmChooseOption"));
  setWindowTitle(QStringLiteral("Choose an option"));
  auto *layout = new QVBoxLayout(this);
  for (const char *t : {"To start working, load a dataset file with the extension VHX.",
                        "This is used to determine the shape of a tree in Varnholt.",
                        "You can create a new dataset (with the extension VHX), either from a list ",
                        "of files in a single directory or from a branch of the tree of your hard  disk."})
    layout->addWidget(new QLabel(QString::fromLatin1(t), this));
  cmdLoadFromFrame = objectNamed(new QPushButton(QStringLiteral("&Load dataset file to process"), this), "cmdLoadFromFrame");
  cmdVHXFromTree = objectNamed(new QPushButton(QStringLiteral("Ma&ke new dataset from files"), this), "cmdVHXFromTree");
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdLoadFromFrame);
  buttons->addWidget(cmdVHXFromTree);
  layout->addLayout(buttons);
  globals().DialogState = 0;
  connect(cmdLoadFromFrame, &QPushButton::clicked, this, [this] {
    globals().DialogState = 1;
    accept();
  });
  connect(cmdVHXFromTree, &QPushButton::clicked, this, [this] {
    globals().DialogState = 0;
    accept();
  });
  setFixedSize(sizeHint());
  CentreFormOverWindow(this, parent);
}

void frmChooseOption::showModal(QWidget *parent) {
  frmChooseOption w(parent);
  runModal(w);
}

frmAskToMakeDataset::frmAskToMakeDataset(const QString &pickerPattern, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAskToMakeDataset"));
  GrowerGlobals &g = globals();
  setWindowTitle(QStringLiteral("Selected files: ") + QString::number(g.SelectedFileCount));
  RichTextBox1 = objectNamed(new QTextEdit(this), "RichTextBox1");
  RichTextBox1->setReadOnly(true);
  QFile help(programFolder() + QStringLiteral("/MakeDatasetHelp.rtf"));
  if (help.open(QIODevice::ReadOnly)) rtf::read(help.readAll(), RichTextBox1->document());
  auto *pictures = new QHBoxLayout;
  const auto picture = [&](QToolButton *&button, const char *name, const char *file, const char *caption) {
    auto *box = new QVBoxLayout;
    button = objectNamed(new QToolButton(this), name);
    button->setAutoRaise(true);
    button->setIconSize(QSize(180, 120));
    QPixmap p(programFolder() + QLatin1Char('/') + QLatin1String(file));
    if (!p.isNull()) button->setIcon(QIcon(p));
    connect(button, &QToolButton::clicked, this, [this, file] {
      globals().ViewFileName = programFolder() + QLatin1Char('/') + QLatin1String(file);
      frmViewImage::showModal(this);
    });
    box->addWidget(button);
    box->addWidget(new QLabel(QString::fromLatin1(caption), this));
    pictures->addLayout(box);
  };
  picture(Image1, "Image1", "Selected_Files.jpg", "Screen shot 1");
  picture(Image2, "Image2", "Directory_Level.jpg", "Screen shot 2");
  picture(Image3, "Image3", "Main_Screen.jpg", "Screen shot 3");
  txtSearchSpec = objectNamed(new QComboBox(this), "txtSearchSpec");
  txtSearchSpec->setEditable(true);
  // The template typed is the template, not a longer entry that begins so.
  txtSearchSpec->setCompleter(nullptr);
  txtSearchSpec->addItems({"*.*", "*.txt", "*.txt;*.asc;*.lst", "*.rtf", "*.doc;*.docx", "*.rtf;*.doc;*.docx",
                           "*.htm;*.html", "*.htm;*.html;*.xhtml"});
  txtSearchSpec->setCurrentIndex(0);
  if (pickerPattern != txtSearchSpec->currentText()) g.DatasetTemplate = txtSearchSpec->currentText();
  connect(txtSearchSpec, &QComboBox::currentTextChanged, this,
          [](const QString &t) { globals().DatasetTemplate = t; });
  cmdFlat = objectNamed(new QPushButton(QStringLiteral("(1)  Make dataset from &selected files in directory listing (flat)"), this), "cmdFlat");
  cmdBranch = objectNamed(new QPushButton(QStringLiteral("(2)  Make dataset from &branch of disk tree (hierarchical)"), this), "cmdBranch");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  auto *templ = new QHBoxLayout;
  templ->addWidget(new QLabel(QStringLiteral("Template for dataset files"), this));
  templ->addWidget(txtSearchSpec, 1);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(RichTextBox1, 1);
  layout->addLayout(pictures);
  layout->addLayout(templ);
  layout->addWidget(cmdFlat);
  layout->addWidget(cmdBranch);
  layout->addWidget(cmdCancel);
  g.DialogState = 0;
  const auto answer = [this](int state) {
    globals().DialogState = state;
    accept();
  };
  connect(cmdFlat, &QPushButton::clicked, this, [answer] { answer(1); });
  connect(cmdBranch, &QPushButton::clicked, this, [answer] { answer(2); });
  connect(cmdCancel, &QPushButton::clicked, this, [answer] { answer(0); });
  // A fixed border: the window keeps the size it opens at.
  setFixedSize(qMax(640, sizeHint().width()), qMax(560, sizeHint().height()));
  CentreFormOverWindow(this, parent);
}

void frmAskToMakeDataset::showModal(const QString &pickerPattern, QWidget *parent) {
  frmAskToMakeDataset w(pickerPattern, parent);
  runModal(w);
}

frmComment::frmComment(const QString &datasetPath, const QString &comment, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmComment"));
  setWindowTitle(QStringLiteral("Comments for ") + datasetPath.toLower());
  txtComment = objectNamed(new QPlainTextEdit(this), "txtComment");
  txtComment->setFont(QFont(QStringLiteral("Courier New"), 9));
  txtComment->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtComment->setPlainText(QString(comment).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Accept"), this), "cmdAccept");
  cmdReject = objectNamed(new QPushButton(QStringLiteral("&Reject"), this), "cmdReject");
  auto *buttons = new QHBoxLayout;
  auto *note = new QLabel(QStringLiteral("Note: Semi-colons will be automatically inserted at the beginning of "
                                         "each line on saving; do not enter these."),
                          this);
  note->setWordWrap(true);
  buttons->addWidget(note, 1);
  buttons->addWidget(cmdAccept);
  buttons->addWidget(cmdReject);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(txtComment, 1);
  layout->addLayout(buttons);
  connect(cmdAccept, &QPushButton::clicked, this, [this] {
    accepted = true;
    accept();
  });
  connect(cmdReject, &QPushButton::clicked, this, &QDialog::reject);
  resize(640, 420);
  CentreFormOverWindow(this, parent);
}

std::optional<QString> frmComment::edit(const QString &datasetPath, const QString &comment, QWidget *parent) {
  frmComment w(datasetPath, comment, parent);
  runModal(w);
  if (!w.accepted) return std::nullopt;
  return w.txtComment->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

}  // namespace vh::grower
