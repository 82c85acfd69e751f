#include "media_viewers/image_viewer/viewer_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/text_helpers.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/format_dialogs/window_size_dialog.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "media_viewers/image_viewer/preview_windows.h"
#include "media_viewers/image_viewer/viewer_globals.h"
#include "media_viewers/image_viewer/viewer_window.h"

namespace vh::pixelglance {

// --- frmAskDelete ----------------------------------------------------------------

QPoint frmAskDelete::placeTwips(bool barShown, const QRect &bar, int deleteButtonLeft) {
  if (barShown) return {bar.left() + deleteButtonLeft + 1040, bar.top() + bar.height() + 260};
  return {bar.left() + 12000, bar.top() + 780};
}

frmAskDelete::frmAskDelete(frmViewImage *main) : QDialog(main), main_(main) {
  setObjectName(QStringLiteral("frmAskDelete"));
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setWindowTitle(QString());
  G().DialogResult = 0;
  auto *grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Delete this file from disk ?"), this), 0, 0, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("File "), this), 1, 0);
  grid->addWidget(new QLabel(QStringLiteral("Path "), this), 2, 0);
  lblFile = objectNamed(new QLabel(this), "lblFile");
  lblPath = objectNamed(new QLabel(this), "lblPath");
  grid->addWidget(lblFile, 1, 1, 1, 2);
  grid->addWidget(lblPath, 2, 1, 1, 2);
  cmdYes = objectNamed(new QPushButton(QStringLiteral("&YES"), this), "cmdYes");
  cmdNo = objectNamed(new QPushButton(QStringLiteral("&NO"), this), "cmdNo");
  cmdInfo = objectNamed(new QPushButton(QStringLiteral("i"), this), "cmdInfo");
  cmdInfo->setToolTip(QStringLiteral("Informaiton about image"));
  cmdYes->setDefault(true);
  grid->addWidget(cmdYes, 3, 0);
  grid->addWidget(cmdNo, 3, 1);
  grid->addWidget(cmdInfo, 3, 2);
  const QString caption = main->windowTitle();
  const qsizetype slash = caption.lastIndexOf(QLatin1Char('/'));
  lblFile->setText(caption.mid(slash + 1));
  lblPath->setText(slash < 0 ? QString() : caption.left(slash));
  connect(cmdYes, &QPushButton::clicked, this, [this] {
    G().DialogResult = 1;
    accept();
  });
  connect(cmdNo, &QPushButton::clicked, this, [this] {
    G().DialogResult = 0;
    reject();
  });
  connect(cmdInfo, &QPushButton::clicked, this, [this] { main_->BuildImageInfo(); });
  const bool barShown = G().number(line::ButtonBarShown) == 1;
  const QRect bar(main->picToolbar->mapToGlobal(QPoint(0, 0)), main->picToolbar->size());
  const QToolButton *del = main->button(QStringLiteral("cmdDelete"));
  const QPoint place = placeTwips(barShown, pixelsToTwips(barShown ? bar : QRect(main->mapToGlobal(QPoint()), QSize())),
                                  del ? pixelsToTwips(del->x()) : 0);
  move(twipsToPixels(place.x()), twipsToPixels(place.y()));
}

void frmAskDelete::showModal(frmViewImage *main) {
  frmAskDelete window(main);
  runModal(window);
}

// --- frmImageInfo ----------------------------------------------------------------

frmImageInfo::frmImageInfo(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmImageInfo"));
  setWindowTitle(QString());
  auto *box = new QVBoxLayout(this);
  txtInfo = objectNamed(new QPlainTextEdit(this), "txtInfo");
  txtInfo->setReadOnly(true);
  txtInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtInfo->setFont(QFont(QStringLiteral("Cambria"), 12));
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  box->addWidget(txtInfo);
  box->addWidget(cmdClose);
  QString text;
  for (const QString &l : G().ImageInfoLines) text += l + QStringLiteral("\r\n");
  txtInfo->setPlainText(text);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  resize(420, 380);
  if (const QScreen *screen = QGuiApplication::primaryScreen()) {
    const QRect s = screen->geometry();
    move(s.left() + (s.width() - width()) / 2, s.top() + (s.height() - height()) / 2);
  }
}

void frmImageInfo::showModal(QWidget *parent) {
  frmImageInfo window(parent);
  runModal(window);
}

// --- frmSettings -------------------------------------------------------------------

frmSettings::frmSettings(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSettings"));
  setWindowTitle(QStringLiteral("^^"));
  Globals &g = G();
  auto *left = new QGroupBox(this);
  auto *leftBox = new QGridLayout(left);
  txtBrightness = objectNamed(new QLineEdit(QString::number(g.number(line::Brightness)), left), "txtBrightness");
  txtDarkness = objectNamed(new QLineEdit(QString::number(g.number(line::Darkness)), left), "txtDarkness");
  leftBox->addWidget(new QLabel(QStringLiteral("Value:"), left), 0, 0);
  leftBox->addWidget(txtBrightness, 0, 1);
  leftBox->addWidget(new QLabel(QStringLiteral("Value:"), left), 1, 0);
  leftBox->addWidget(txtDarkness, 1, 1);
  optBrighten = objectNamed(new QRadioButton(QStringLiteral("Auto adjust for brightnees"), left), "optBrighten");
  optDarken = objectNamed(new QRadioButton(QStringLiteral("Auto adjust for darkness"), left), "optDarken");
  optNoAdjust = objectNamed(new QRadioButton(QStringLiteral("Do not auto adjust images"), left), "optNoAdjust");
  chkAutoStretch = objectNamed(new QCheckBox(QStringLiteral("Auto stretch image on load"), left), "chkAutoStretch");
  leftBox->addWidget(optBrighten, 2, 0, 1, 2);
  leftBox->addWidget(optDarken, 3, 0, 1, 2);
  leftBox->addWidget(optNoAdjust, 4, 0, 1, 2);
  leftBox->addWidget(chkAutoStretch, 5, 0, 1, 2);
  auto *right = new QGroupBox(QStringLiteral("When an image is loaded:"), this);
  auto *rightBox = new QVBoxLayout(right);
  optFitHeight = objectNamed(new QRadioButton(QStringLiteral("Fit to window height"), right), "optFitHeight");
  optFitWidth = objectNamed(new QRadioButton(QStringLiteral("Fit to window width"), right), "optFitWidth");
  optNoFit = objectNamed(new QRadioButton(QStringLiteral("Do not fit to window"), right), "optNoFit");
  rightBox->addWidget(optFitHeight);
  rightBox->addWidget(optFitWidth);
  rightBox->addWidget(optNoFit);
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  cmdClose->setDefault(true);
  auto *grid = new QGridLayout(this);
  grid->addWidget(left, 0, 0);
  grid->addWidget(right, 0, 1);
  grid->addWidget(cmdClose, 1, 1);
  switch (g.number(line::AutoAdjustMode)) {
    case 1: optBrighten->setChecked(true); break;
    case 2: optDarken->setChecked(true); break;
    default: optNoAdjust->setChecked(true); break;
  }
  switch (int(g.real(line::FitOnLoad))) {
    case 1: optFitWidth->setChecked(true); break;
    case 2: optFitHeight->setChecked(true); break;
    default: optNoFit->setChecked(true); break;
  }
  chkAutoStretch->setChecked(g.number(line::AutoStretchOnLoad) == 1);
  // A value beyond the 16-bit range leaves the setting as it was.
  connect(txtBrightness, &QLineEdit::textChanged, this,
          [](const QString &t) { G().settings.assign(line::Brightness, t); });
  connect(txtDarkness, &QLineEdit::textChanged, this, [](const QString &t) { G().settings.assign(line::Darkness, t); });
  connect(optBrighten, &QRadioButton::toggled, this, [](bool on) { if (on) G().set(line::AutoAdjustMode, 1); });
  connect(optDarken, &QRadioButton::toggled, this, [](bool on) { if (on) G().set(line::AutoAdjustMode, 2); });
  connect(optNoAdjust, &QRadioButton::toggled, this, [](bool on) { if (on) G().set(line::AutoAdjustMode, 0); });
  connect(optFitWidth, &QRadioButton::toggled, this, [](bool on) { if (on) G().set(line::FitOnLoad, QStringLiteral("1")); });
  connect(optFitHeight, &QRadioButton::toggled, this, [](bool on) { if (on) G().set(line::FitOnLoad, QStringLiteral("2")); });
  connect(optNoFit, &QRadioButton::toggled, this, [](bool on) { if (on) G().set(line::FitOnLoad, QStringLiteral("0")); });
  connect(chkAutoStretch, &QCheckBox::toggled, this, [](bool on) { G().set(line::AutoStretchOnLoad, on ? 1 : 0); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

void frmSettings::showModal(QWidget *parent) {
  frmSettings window(parent);
  runModal(window);
}

// --- frmSetMyProg --------------------------------------------------------------------

frmSetMyProg::frmSetMyProg(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSetMyProg"));
  setWindowTitle(QStringLiteral("Set your program"));
  Globals &g = G();
  txtProgram = objectNamed(new QLineEdit(g.text(line::YourProgramPath), this), "txtProgram");
  txtProgram->setReadOnly(true);
  cmdGetProgram = objectNamed(new QPushButton(QStringLiteral("..."), this), "cmdGetProgram");
  cmdGetProgram->setToolTip(QStringLiteral("Get program to load"));
  chkLoadFile = objectNamed(new QCheckBox(QStringLiteral("&Load this image with program ?"), this), "chkLoadFile");
  chkLoadFile->setChecked(g.number(line::LoadCurrentFileWithProgram) == 1);
  txtFile = objectNamed(new QLineEdit(g.FileToLoadWithProgram, this), "txtFile");
  cmdGetFile = objectNamed(new QPushButton(QStringLiteral("..."), this), "cmdGetFile");
  cmdGetFile->setToolTip(QStringLiteral("Get file to load with program"));
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdOk->setDefault(true);
  auto *grid = new QGridLayout(this);
  grid->addWidget(txtProgram, 0, 0, 1, 2);
  grid->addWidget(cmdGetProgram, 0, 2);
  grid->addWidget(chkLoadFile, 1, 0, 1, 3);
  grid->addWidget(txtFile, 2, 0, 1, 2);
  grid->addWidget(cmdGetFile, 2, 2);
  grid->addWidget(cmdOk, 3, 0);
  grid->addWidget(cmdCancel, 3, 1);
  resize(560, sizeHint().height());
  connect(chkLoadFile, &QCheckBox::toggled, this, [](bool on) { G().set(line::LoadCurrentFileWithProgram, on ? 1 : 0); });
  connect(txtFile, &QLineEdit::textEdited, this, [](const QString &t) { G().FileToLoadWithProgram = t; });
  connect(cmdGetProgram, &QPushButton::clicked, this, [this] {
    FileDialogRequest r;
    r.title = QStringLiteral("Select a program to use");
    r.fileName = G().text(line::YourProgramPath);
    // Programs here have no ending of their own: the dialog lists what can be run.
    r.filters = {QStringLiteral("Programs (*)")};
    r.executablesOnly = true;
    const std::optional<QString> chosen = RunFileDialog(r);
    if (!chosen || chosen->isEmpty()) return;
    G().set(line::YourProgramPath, *chosen);
    txtProgram->setText(*chosen);
  });
  connect(cmdGetFile, &QPushButton::clicked, this, [this] {
    FileDialogRequest r;
    r.title = QStringLiteral("Select a file to load with your program");
    r.fileName = G().FileToLoadWithProgram;
    r.filters = dialogFilters(QStringLiteral(
        "JPG files (*.jpg)|*.jpg;*.jpeg|BMP files (*.bmp)|*.bmp|PNG files (*.png)|*.png|GIF files (*.gif)|*.gif|All files (*.*)|*.*"));
    const std::optional<QString> chosen = RunFileDialog(r);
    if (!chosen || chosen->isEmpty()) return;
    G().FileToLoadWithProgram = *chosen;
    txtFile->setText(*chosen);
  });
  connect(cmdOk, &QPushButton::clicked, this, [this] {
    G().DialogResult = 1;
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmSetMyProg::showModal(QWidget *parent) {
  frmSetMyProg window(parent);
  runModal(window);
}

// --- The shared windows with the viewer's values -----------------------------------------

QStringList imagePickerTemplates() {
  return {QStringLiteral("*.*"),
          QStringLiteral("*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.ico"),
          QStringLiteral("*.rtf"),
          QStringLiteral("*.doc;*.docx"),
          QStringLiteral("*.rtf;*.doc;*.docx"),
          QStringLiteral("*.lst;*.txt;*.asc"),
          QStringLiteral("*.pdf"),
          QStringLiteral("*.htm;*.html;*.xhtml"),
          QStringLiteral("*.exe"),
          QStringLiteral("*.xls;*.xlsx"),
          QStringLiteral("*.ppt;*.pptx")};
}

TreePickerOptions imagePickerOptions() {
  TreePickerOptions o;
  o.patternValue = QStringLiteral("PickerTemplate");
  o.titleValue = QStringLiteral("PickerCaption");
  o.pathValue = QStringLiteral("PickedFile");
  o.closeFolderValue = QStringLiteral("PickerCloseFolder");
  o.defaultTitle = QStringLiteral("Save image to disk");
  o.patterns = imagePickerTemplates();
  o.splitterRole = QStringLiteral("Picker.SplitterPos");
  o.patternBoxRole.clear();
  o.detailedList = false;
  o.fileCommands = true;
  o.viewer = [](const QString &path) {
    G().PreviewPath = path;
    frmQuickView::showModal(Host::current().mainWindow());
  };
  o.viewImagesOnly = true;
  o.extraCommands = {
      {QStringLiteral("&Duplicate file"), QStringLiteral("Ctrl+Ins"), [](frmGetFileFromTree &p) { p.DuplicateFile(); }},
      {QStringLiteral("&New folder"), QStringLiteral("F8"), [](frmGetFileFromTree &p) { p.NewFolder(); }},
      {QStringLiteral("&Delete folder"), QStringLiteral("Shift+F8"), [](frmGetFileFromTree &p) { p.DeleteFolder(); }},
      {QStringLiteral("&Rename folder"), QStringLiteral("Ctrl+F8"), [](frmGetFileFromTree &p) { p.RenameFolder(); }},
      {QStringLiteral("Directory &info"), QStringLiteral("F9"),
       [](frmGetFileFromTree &p) { p.ShowDirectoryInfoWindow(); }},
  };
  o.fileInfo = [](QWidget *picker) { frmTxtInfo::showShortForm(picker); };
  o.fileInfoDatePicture = QStringLiteral("dddd, mmm d yyyy");
  o.extraKeys = [](frmGetFileFromTree &p, QObject *watched, QKeyEvent *event) {
    const KeyCode k = keyCodeOf(*event);
    // This picker's Ctrl+U capitalises the words as Ctrl+Shift+U does.
    if (watched == p.txtFileName && k.key == 'U' && k.shift == shift::Ctrl) {
      QString name = p.txtFileName->text();
      p.txtFileName->setText(UnderscoreAndTitleCase(name, 1));
      return true;
    }
    // Ctrl+Alt+X in the list shows drive C, the root, not the folder listed.
    if (watched == p.ListView1 && k.key == 'X' && k.shift == (shift::Ctrl | shift::Alt)) {
      const std::optional<Drive> first = driveForLetter(QLatin1Char('C'));
      ExploreFolder(first ? first->root : QStringLiteral("/"), &p);
      return true;
    }
    return false;
  };
  return o;
}

QString showImagePicker(QWidget *parent) {
  Globals &g = G();
  Host &h = Host::current();
  h.setValue(QStringLiteral("PickerTemplate"), g.PickerTemplate);
  h.setValue(QStringLiteral("PickerCaption"), g.PickerCaption);
  h.setValue(QStringLiteral("PickedFile"), g.PickedFile);
  h.setValue(QStringLiteral("PickerCloseFolder"), g.PickerCloseFolder);
  h.DialogResult = 0;
  frmGetFileFromTree::showModal(parent, imagePickerOptions());
  g.DialogResult = h.DialogResult;
  g.PickedFile = h.value(QStringLiteral("PickedFile")).toString();
  g.PickerTemplate = h.value(QStringLiteral("PickerTemplate")).toString();
  g.PickerCaption = h.value(QStringLiteral("PickerCaption")).toString();
  g.PickerCloseFolder = h.value(QStringLiteral("PickerCloseFolder")).toString();
  return g.DialogResult == 1 ? g.PickedFile : QString();
}

QList<int> imageViewerPercents() { return {30, 40, 50, 60, 70, 80, 85, 90, 95}; }

WindowSizeAnswer showImageViewerWindowSize(QWidget *parent, int placeChoice, int percentChoice) {
  WindowSizeLists lists;
  lists.placements = {QStringLiteral(" Same size as screen"),    QStringLiteral(" Vertical half, left"),
                      QStringLiteral(" Horizontal half, top"),   QStringLiteral(" Vertical half, right"),
                      QStringLiteral(" Horizontal half, below"), QStringLiteral(" Centre on screen"),
                      QStringLiteral(" Centre with max height")};
  for (int p : imageViewerPercents()) lists.percents << QStringLiteral("  ") + QString::number(p) + QLatin1Char('%');
  lists.placeButton = QStringLiteral("&Size");
  lists.percentButton = QStringLiteral("&Percent");
  lists.placeChoice = placeChoice;
  lists.percentChoice = percentChoice;
  Host &h = Host::current();
  h.DialogResult = 0;
  frmWindowSize::showModal(lists, parent);
  WindowSizeAnswer answer;
  answer.result = h.DialogResult;
  if (answer.result == 1) answer.index = h.value(QStringLiteral("WindowPositionPreset")).toInt();
  if (answer.result == 2) answer.index = h.value(QStringLiteral("WindowPercentIndex")).toInt();
  return answer;
}

}  // namespace vh::pixelglance
