#include "common/viewer_dialogs/field_contents_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStringDecoder>
#include <QTextCursor>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/link_helpers.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/window_helpers.h"

namespace vh {

namespace {

// A web address with every character above code 125 as the percent codes
// of its UTF-8 bytes, as browsers read them.  A path stays as written: a
// coded path no longer names its file.
QString utf8CodedWebLink(const QString &link) {
  if (!isWebLink(link)) return link;
  QString out;
  for (qsizetype i = 0; i < link.size(); ++i) {
    const QChar c = link[i];
    if (c.unicode() <= 125) {
      out += c;
      continue;
    }
    QString one(c);
    if (c.isHighSurrogate() && i + 1 < link.size() && link[i + 1].isLowSurrogate()) one += link[++i];
    for (const char b : one.toUtf8()) out += QStringLiteral("%%1").arg(uint(uchar(b)), 2, 16, QLatin1Char('0')).toUpper();
  }
  return out;
}

// The link with the percent codes of characters above 125 read back: as
// UTF-8 where the bytes form it, else each code as a character of the
// Windows code page ("Link to &Hex" writes those).  Codes of lower
// characters were never written by the window: "%20" or "%25" belong to the
// name itself, and reading them would name another file or address.
QString decodedLink(const QString &coded) {
  if (!coded.contains(QLatin1Char('%'))) return coded;
  const auto codeAt = [&coded](qsizetype i) -> int {
    if (i + 2 >= coded.size() || coded[i] != QLatin1Char('%')) return -1;
    bool ok = false;
    const int value = coded.mid(i + 1, 2).toInt(&ok, 16);
    return ok && value > 125 ? value : -1;
  };
  QString out;
  for (qsizetype i = 0; i < coded.size();) {
    if (codeAt(i) < 0) {
      out += coded[i++];
      continue;
    }
    QByteArray bytes;
    for (int value; (value = codeAt(i)) >= 0; i += 3) bytes += char(value);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString asUtf8 = utf8.decode(bytes);
    if (!utf8.hasError()) {
      out += asUtf8;
      continue;
    }
    for (const char b : bytes) out += QChar(ansiToUnicode(uchar(b)));
  }
  return out;
}

}  // namespace

QString writtenBackLink(const QString &boxText) {
  return utf8CodedWebLink(decodedLink(trimmedLink(boxText)));
}

QString shownLink(const QString &fieldLink) { return utf8CodedWebLink(fieldLink); }

namespace {
const QString kContentsPlace = QStringLiteral("FieldContents");
constexpr int kContentsMinWidthTwips = 6000, kHeightTwips = 3405;

bool browserOnly() { return Host::current().value(QStringLiteral("FieldContentsBrowserOnly"), 0).toInt() == 1; }
// The word processor's window: "&Toggle type" and the label naming the
// handling when the field has none.
bool withToggle() { return !browserOnly() && Host::current().value(QStringLiteral("FieldContentsToggle"), 0).toInt() == 1; }

}  // namespace

frmShowFieldContents::frmShowFieldContents(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmShowFieldContents"));
  setWindowTitle(QStringLiteral("Field contents"));
  Host &host = Host::current();
  auto *layout = new QVBoxLayout(this);
  menuBar = objectNamed(new QMenuBar(this), "menuBar");
  layout->setMenuBar(menuBar);
  tbToolbar = objectNamed(new QToolBar(this), "tbToolbar");
  layout->addWidget(tbToolbar);
  // Short words on the tool buttons, what each does in its tip: the bar
  // fits beside the menu bar in the window's width.
  auto command = [this](const QString &caption, const QString &tip, const QString &word,
                        void (frmShowFieldContents::*run)()) {
    QAction *a = menuBar->addAction(caption);
    a->setToolTip(tip);
    connect(a, &QAction::triggered, this, [this, run] { (this->*run)(); });
    QAction *b = tbToolbar->addAction(word);
    b->setToolTip(tip);
    connect(b, &QAction::triggered, this, [this, run] { (this->*run)(); });
  };
  QAction *exit = menuBar->addAction(QStringLiteral("E&xit"));
  exit->setToolTip(QStringLiteral("Close this window"));
  connect(exit, &QAction::triggered, this, &QDialog::close);
  QAction *exitTool = tbToolbar->addAction(QStringLiteral("Close"));
  exitTool->setToolTip(QStringLiteral("Close this window"));
  connect(exitTool, &QAction::triggered, this, &QDialog::close);
  command(QStringLiteral("Get &browser"), QStringLiteral("Get browser to load link"), QStringLiteral("Browser"),
          &frmShowFieldContents::mnuGetBrowser_Click);
  command(QStringLiteral("Get &file"), QStringLiteral("Get file to load"), QStringLiteral("File"),
          &frmShowFieldContents::mnuGetFile_Click);
  command(QStringLiteral("&Write back changes"), QStringLiteral("Write back any changes to text"),
          QStringLiteral("Write back"), &frmShowFieldContents::mnuWrite_Click);
  command(QStringLiteral("&Program for file"), QStringLiteral("Get program to edit file with"), QStringLiteral("Program"),
          &frmShowFieldContents::mnuProgram_Click);
  command(QStringLiteral("Link to &Hex"), QStringLiteral("Convert link to Hex codes"), QStringLiteral("Hex"),
          &frmShowFieldContents::mnuAscToHex_Click);
  if (withToggle())
    command(QStringLiteral("&Toggle type"), QStringLiteral("Toggle between web address and file"),
            QStringLiteral("Toggle"), &frmShowFieldContents::mnuToggleType_Click);
  {
    // "&Goto link" is on the menu bar; on the left its two large buttons stand for it.
    QAction *a = menuBar->addAction(QStringLiteral("&Goto link"));
    a->setToolTip(QStringLiteral("Goto this internet link (or load file"));
    connect(a, &QAction::triggered, this, [this] { mnuGotoLink_Click(); });
  }

  if (browserOnly()) {
    // The corpus program's link window only follows links.
    for (QAction *a : menuBar->actions())
      if (a->text() == QLatin1String("&Write back changes")) a->setVisible(false);
    for (QAction *a : tbToolbar->actions())
      if (a->toolTip() == QLatin1String("Write back any changes to text")) a->setVisible(false);
  }

  auto *grid = new QGridLayout;
  cmdGotoLink = objectNamed(new QPushButton(QStringLiteral("Go"), this), "cmdGotoLink");
  cmdGotoLink->setToolTip(QStringLiteral("Goto this internet link (or load file"));
  cmdLoadFile = objectNamed(new QPushButton(QStringLiteral("Load"), this), "cmdLoadFile");
  cmdLoadFile->setToolTip(QStringLiteral("Load file in link field"));
  grid->addWidget(cmdGotoLink, 0, 0, 2, 1);
  grid->addWidget(cmdLoadFile, 0, 0, 2, 1);
  if (withToggle()) {
    cmdToggleActiveButton = objectNamed(new QPushButton(QStringLiteral("Toggle"), this), "cmdToggleActiveButton");
    cmdToggleActiveButton->setToolTip(QStringLiteral("Toggle between web address and file"));
    grid->addWidget(cmdToggleActiveButton, 2, 0);
    connect(cmdToggleActiveButton, &QPushButton::clicked, this, [this] { mnuToggleType_Click(); });
  }
  grid->addWidget(new QLabel(QStringLiteral("Label"), this), 0, 1);
  QFont big = font();
  big.setPointSize(12);
  txtHyperLabel = objectNamed(new QLineEdit(this), "txtHyperLabel");
  txtHyperLabel->setFont(big);
  grid->addWidget(txtHyperLabel, 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("Link"), this), 1, 1);
  txtHyperLink = objectNamed(new QLineEdit(this), "txtHyperLink");
  txtHyperLink->setFont(big);
  txtContents = txtHyperLink;
  grid->addWidget(txtHyperLink, 1, 2);
  layout->addLayout(grid);
  chkWhichBrowser = objectNamed(new QCheckBox(QStringLiteral("Use this browser when going to a weblink"), this),
                                "chkWhichBrowser");
  // The corpus program and the word processor keep the choice as 0 or 1: a
  // greyed third state there would leave web links going nowhere.
  chkWhichBrowser->setTristate(!browserOnly() && !withToggle());
  layout->addWidget(chkWhichBrowser);
  lblWhichBrowser = objectNamed(new QLabel(this), "lblWhichBrowser");
  layout->addWidget(lblWhichBrowser);
  if (withToggle()) {
    auto *onDisk = new QHBoxLayout;
    onDisk->addWidget(new QLabel(QStringLiteral("Browser on disk?"), this));
    lblFileExists = objectNamed(new QLabel(this), "lblFileExists");
    onDisk->addWidget(lblFileExists);
    onDisk->addStretch(1);
    layout->addLayout(onDisk);
  }
  connect(cmdGotoLink, &QPushButton::clicked, this, [this] { mnuGotoLink_Click(); });
  connect(cmdLoadFile, &QPushButton::clicked, this, [this] { mnuGotoLink_Click(); });
  connect(chkWhichBrowser, &QCheckBox::clicked, this, [this] {
    const int state = chkWhichBrowser->checkState() == Qt::Checked ? 1
                      : chkWhichBrowser->checkState() == Qt::PartiallyChecked ? 2
                                                                               : 0;
    Host::current().keepValue(QStringLiteral("UseBrowserProgram"), state);
  });

  // The menu font first: the width taken below depends on it.
  ApplyWindowStyle(this);
  ApplyMenuFont(menuBar);
  setMinimumWidth(twipsToPixels(kContentsMinWidthTwips));
  setFixedHeight(std::max(twipsToPixels(kHeightTwips), sizeHint().height()));
  const TwipsRect place = keptWindowPlacement(kContentsPlace);
  if (place.width > 0) {
    restoreWindowPlacement(this, TwipsRect{place.left, place.top, place.width, kHeightTwips}, host.mainWindow());
  } else {
    // Opened for the first time, the window is wide enough for every item
    // of its menu bar, which would otherwise hide "&Goto link" behind its
    // extension button, and for its tool bar; a smaller width the user
    // chooses is kept.  The menu bar lays its items out in the window's
    // width, so it is asked with room for all of them.
    resize(10000, height());
    const QMargins m = layout->contentsMargins();
    const int whole = m.left() + m.right() + std::max(menuBar->sizeHint().width(), toolBarWholeWidth(tbToolbar));
    resize(std::max(twipsToPixels(8000), whole), height());
    FitFormIntoWorkArea(host.mainWindow(), this);
  }
  txtHyperLabel->setText(host.value(QStringLiteral("FieldEditText")).toString());
  const QString link = host.value(QStringLiteral("LinkHandedIn"), 0).toInt() == 1
                           ? host.value(QStringLiteral("FieldEditData")).toString()
                           : host.value(QStringLiteral("FieldContentsText")).toString();
  txtHyperLink->setText(shownLink(link));
  host.DialogResult = 0;
  lblWhichBrowser->setText(host.keptValue(QStringLiteral("BrowserProgram")).toString());
  const int use = host.keptValue(QStringLiteral("UseBrowserProgram"), 0).toInt();
  chkWhichBrowser->setCheckState(use == 1                                           ? Qt::Checked
                                 : use == 2 && chkWhichBrowser->isTristate() ? Qt::PartiallyChecked
                                                                             : Qt::Unchecked);
  chooseButton();
}

void frmShowFieldContents::chooseButton() {
  // The word processor's window takes an address by its look first
  // ("example.com/page"), as its web handling opens it; a picture is a file
  // as a text is, for the program that shows it.
  const QString link = txtHyperLink->text();
  if (!withToggle()) return showHandling(linkLoadsAsFile(link));
  showHandling((linkLoadsAsFile(link) || linkNamesImage(link)) && !looksLikeWebAddress(link));
}

void frmShowFieldContents::showHandling(bool file) {
  cmdLoadFile->setVisible(file);
  cmdGotoLink->setVisible(!file);
  (file ? cmdLoadFile : cmdGotoLink)->setDefault(true);
  if (!withToggle()) return;
  const QString label = txtHyperLabel->text().trimmed();
  if (label.isEmpty() || label == QLatin1String("( URL )") || label == QLatin1String("( File name )"))
    txtHyperLabel->setText(file ? QStringLiteral("( File name )") : QStringLiteral("( URL )"));
}

void frmShowFieldContents::mnuToggleType_Click() { showHandling(cmdLoadFile->isHidden()); }

void frmShowFieldContents::showForHost(QWidget *parent) {
  frmShowFieldContents w(parent);
  runModal(w);
}

void frmShowFieldContents::showModal(const QString &contents, bool followed, QWidget *parent) {
  // A link that yields nothing ends silently.
  if (contents.trimmed().isEmpty()) return;
  Host &host = Host::current();
  if (followed) OpenLink(contents);
  host.setValue(QStringLiteral("FieldEditText"), QStringLiteral("(URL from text selection)"));
  host.setValue(QStringLiteral("FieldEditData"), contents);
  host.setValue(QStringLiteral("LinkHandedIn"), 1);
  frmShowFieldContents w(parent);
  runModal(w);
  host.setValue(QStringLiteral("LinkHandedIn"), 0);
}

void frmShowFieldContents::mnuGotoLink_Click() {
  const QString link = trimmedLink(txtHyperLink->text());
  if (link.isEmpty()) return;
  int use = Host::current().keptValue(QStringLiteral("UseBrowserProgram"), 0).toInt();
  if (withToggle() && use != 1) use = 0;
  if (browserOnly()) {
    if (linkLoadsAsFile(link) || use != 1) return;
    const QString browser = Host::current().keptValue(QStringLiteral("BrowserProgram")).toString();
    if (browser.isEmpty() || !QFileInfo(browser).isFile()) return ShowCannotLocate(browser);
    startProgramOrTell(ProgramStart{browser, {linkAsArgument(link)}, QString()});
    return;
  }
  // The word processor's handling shown decides ("&Toggle type" may have
  // switched it); elsewhere the link the box holds now, which the user may
  // have typed over the one the window opened with.
  const bool asFile = withToggle() ? !cmdLoadFile->isHidden() : linkLoadsAsFile(link);
  if (!asFile && use != 0) {
    if (use != 1) return;  // greyed: nothing
    const QString browser = Host::current().keptValue(QStringLiteral("BrowserProgram")).toString();
    // The browser and the link as two arguments: the link is never a command.
    ProgramStart start{browser, {linkAsArgument(link)}, QString()};
    startProgramOrTell(start);
    return;
  }
  // An address by its look names nothing on disk ("example.com" is no
  // program there): the browser gets it as an address.
  if (!asFile && (isWebLink(link) || (withToggle() && looksLikeWebAddress(link)))) {
    openWithDesktop(QUrl::fromUserInput(link));
    return;
  }
  if (linkNamesProgram(link)) return TellLinkProgramNotStarted(link);
  // A path coded by "Link to &Hex" still names its file.
  OpenLinkedFile(linkLocalPath(decodedLink(link)), withToggle());
}

void frmShowFieldContents::mnuAscToHex_Click() {
  // The word processor codes as it shows a field's link on opening, so a
  // path never turns into a name no file has.
  txtHyperLink->setText(withToggle() ? shownLink(txtHyperLink->text()) : percentCodedLink(txtHyperLink->text()));
}

void frmShowFieldContents::mnuGetFile_Click() {
  const QString before = QDir::currentPath();
  const std::optional<QString> chosen = pickTextWindowFile(
      {false, QStringLiteral("All files (*.*)|*.*"),
       withToggle() ? QStringLiteral("Select file to load") : QStringLiteral("File with field contents"), QString(), QString(),
       true});
  QDir::setCurrent(before);
  if (!chosen || chosen->isEmpty()) return;
  Host::current().setValue(QStringLiteral("FieldEditData"), *chosen);
  txtHyperLink->setText(*chosen);
  chooseButton();
}

void frmShowFieldContents::mnuGetBrowser_Click() {
  const QString before = QDir::currentPath();
  const std::optional<QString> chosen = pickTextWindowFile(
      {false, QStringLiteral("Programs (*.exe)|*.exe|All files (*.*)|*.*"), QStringLiteral("Specify custom browser"),
       withToggle() ? lblWhichBrowser->text() : QString(), QString(), true});
  QDir::setCurrent(before);
  if (!chosen || chosen->isEmpty()) return;
  Host::current().keepValue(QStringLiteral("BrowserProgram"), *chosen);
  lblWhichBrowser->setText(*chosen);
  if (withToggle()) checkBrowser();
}

bool frmShowFieldContents::checkBrowser() {
  const QString browser = lblWhichBrowser->text();
  browserChecked_ = browser;
  const bool found = !browser.isEmpty() && QFileInfo(browser).isFile();
  if (lblFileExists) {
    lblFileExists->setText(found ? QStringLiteral("YES") : QStringLiteral("NO"));
    lblFileExists->setStyleSheet(found ? QStringLiteral("color: black;") : QStringLiteral("color: red;"));
  }
  if (!found) ShowCannotLocate(browser);
  return found;
}

void frmShowFieldContents::mnuProgram_Click() {
  Host &host = Host::current();
  const QString link = trimmedLink(txtHyperLink->text());
  host.DialogResult = 0;
  host.setValue(QStringLiteral("OpenWithFile"), link);
  host.showOpenWithDialog();
  if (host.DialogResult <= 0) return;
  // The program and the link as its one argument: blanks need no quotes.
  const QString program = host.value(QStringLiteral("OpenWithCommand")).toString();
  startProgramOrTell(ProgramStart{program, {linkAsArgument(link)}, QString()});
}

void frmShowFieldContents::mnuWrite_Click() {
  Host &host = Host::current();
  if (host.value(QStringLiteral("LinkHandedIn"), 0).toInt() == 1 || browserOnly()) return;
  host.setValue(QStringLiteral("FieldEditText"), txtHyperLabel->text());
  host.setValue(QStringLiteral("FieldEditData"), txtHyperLink->text());
  // The field's own text takes it, whichever window is active.
  auto *text = qobject_cast<TextControl *>(host.value(QStringLiteral("FieldTextTarget")).value<QObject *>());
  const int id = host.value(QStringLiteral("FieldCurrentId"), 0).toInt();
  if (!text || id <= 0) return;
  text->setFieldCurrent(id);
  if (text->fieldCurrent() != id) return;
  // The kind shown in place of an empty label is no label of the field's.
  const QString label = txtHyperLabel->text();
  // Label and link go back with one undo.
  QTextCursor step(text->document());
  step.beginEditBlock();
  if (!label.isEmpty() && label != QLatin1String("( URL )") && label != QLatin1String("( File name )"))
    text->setFieldText(label);
  text->setFieldType(1);
  text->setFieldTypeData(writtenBackLink(txtHyperLink->text()));
  step.endEditBlock();
  text->setDataChanged(true);
}

void frmShowFieldContents::keyPressEvent(QKeyEvent *event) {
  // The word processor's window goes to the link on a plain Enter only.
  const Qt::KeyboardModifiers held =
      event->modifiers() & (withToggle() ? (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) : Qt::ShiftModifier);
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !held) {
    mnuGotoLink_Click();
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmShowFieldContents::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // Enter goes to the link at once.
  (cmdGotoLink->isHidden() ? cmdLoadFile : cmdGotoLink)->setFocus();
}

bool frmShowFieldContents::event(QEvent *e) {
  // The corpus program checks on each activation for each new path; the
  // word processor on its first activation and after "Get &browser".
  if (e->type() == QEvent::WindowActivate && (browserOnly() || (withToggle() && !browserChecked_)) &&
      browserChecked_ != lblWhichBrowser->text())
    checkBrowser();
  return QDialog::event(e);
}

void frmShowFieldContents::closeEvent(QCloseEvent *event) {
  keepWindowPlacement(this, kContentsPlace);
  QDialog::closeEvent(event);
}

void ShowUrlInSelection(TextControl &text, QWidget *parent, const UrlSelectionForm &form) {
  const QString selected = text.selText();
  if (selected.isEmpty()) {
    msgBox(QStringLiteral("No text selected."), mb::OkOnly | (form.informationIcon ? mb::Information : mb::Exclamation));
    return;
  }
  QString address = urlInSelection(selected);
  if (address.isEmpty() &&
      msgBox(QStringLiteral("Is this a valid internet URL?\r\n\r\n\"") + selected + QLatin1Char('"'),
             mb::YesNo | mb::Question) == mb::Yes)
    address = selected;
  if (address.endsWith(QLatin1Char('>'))) address.chop(1);
  if (address.isEmpty()) return;
  if (form.refuseSwitchLike && address.trimmed().startsWith(QLatin1Char('-'))) {
    msgBox(QStringLiteral("This is no internet address:\r\n\r\n\"") + address + QLatin1Char('"'),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  frmShowFieldContents::showModal(address, false, parent);
}

}  // namespace vh

