#include "corpus/frame/link_window.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/launcher.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/field_list_window.h"
#include "corpus/frame/open_with_file.h"

namespace vh::corpus {

namespace {
namespace linkline {
inline constexpr int CustomBrowserPath = 421, UseChosenBrowser = 450;
}
// The window is at least this wide and this high (twips).
constexpr int kLeastWidth = 6000, kHeight = 3525;
}  // namespace

QString linkToGo(const QString &text) {
  QString link = text.trimmed();
  while (link.endsWith(QLatin1Char('\n'))) link.chop(1);
  return link;
}

bool linkIsForBrowser(const QString &link) {
  for (const char *end : {".TXT", ".ASC", ".LST", ".RTF", ".DOC", ".DOCX"})
    if (link.endsWith(QLatin1String(end), Qt::CaseInsensitive)) return false;
  return true;
}

QString linkToHex(const QString &link) {
  QString out;
  for (const QChar c : link) {
    if (c.unicode() <= 125 && !c.isSurrogate()) {
      out += c;
      continue;
    }
    for (const char byte : QString(c).toUtf8())
      out += QLatin1Char('%') + QString::number(quint8(byte), 16).toUpper().rightJustified(2, QLatin1Char('0'));
  }
  return out;
}

bool linkAt(const QTextEdit &text, const QPoint &point, QString &label, QString &address) {
  address = text.anchorAt(point);
  if (address.isEmpty()) return false;
  const QTextCursor at = text.cursorForPosition(point);
  // The neighbouring runs with the same address make up the label.
  const int position = at.position();
  bool holdsPoint = false;
  label.clear();
  for (auto it = at.block().begin(); !it.atEnd(); ++it) {
    const QTextFragment f = it.fragment();
    if (f.charFormat().isAnchor() && f.charFormat().anchorHref() == address) {
      label += f.text();
      if (f.position() <= position && position <= f.position() + f.length()) holdsPoint = true;
    } else {
      if (holdsPoint) break;
      label.clear();
    }
  }
  return true;
}

bool showLinkAt(TextControl &text, const QPoint &point, CorpusSettings &settings, QWidget *parent) {
  QString label, address;
  if (!linkAt(*text.editor(), point, label, address)) {
    // A link field of the text's own under the caret.
    const int field = text.fieldAtInputPos();
    if (field == 0) return false;
    text.setFieldCurrent(field);
    if (text.fieldType() == 0) return false;
    label = text.fieldText();
    address = text.fieldData();
  }
  frmShowFieldContents::showModal(label, address, settings, parent);
  return true;
}

void installLinkWindowWiring(CorpusMainWindow &window) {
  TextControl *pane = window.textPane();
  if (!pane) return;
  QPointer<CorpusMainWindow> guard(&window);
  QObject::connect(pane, &TextControl::MouseUp, &window, [guard, pane](int button, int, int x, int y) {
    if (!guard || button != Qt::LeftButton || pane->selLength() != 0) return;
    showLinkAt(*pane, QPoint(twipsToPixels(x), twipsToPixels(y)), guard->settings, guard);
  });
}

frmShowFieldContents::frmShowFieldContents(const QString &label, const QString &link, CorpusSettings &settings,
                                           QWidget *parent)
    : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmShowFieldContents"));
  setWindowTitle(QStringLiteral("Link"));
  auto *menuBar = objectNamed(new QMenuBar(this), "mnuBar");
  auto menuItem = [&](const char *caption, const char *name) {
    QAction *a = menuBar->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromLatin1(name));
    return a;
  };
  mnuExit = menuItem("E&xit", "mnuExit");
  mnuGetBrowser = menuItem("Get &browser", "mnuGetBrowser");
  mnuGetFile = menuItem("Get &file", "mnuGetFile");
  mnuAscToHex = menuItem("Link to &Hex", "mnuAscToHex");
  mnuProgram = menuItem("&Program for file", "mnuProgram");
  mnuGotoLink = menuItem("&Goto link", "mnuGotoLink");

  txtHyperLabel = objectNamed(new QLineEdit(label, this), "txtHyperLabel");
  txtHyperLink = objectNamed(new QLineEdit(link, this), "txtHyperLink");
  chkWhichBrowser =
      objectNamed(new QCheckBox(QStringLiteral("Use this browser when going to a weblink"), this), "chkWhichBrowser");
  chkWhichBrowser->setChecked(settings_.number(linkline::UseChosenBrowser) == 1);
  lblWhichBrowser = objectNamed(new QLabel(settings_.text(linkline::CustomBrowserPath), this), "lblWhichBrowser");
  lblWhichBrowser->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto button = [this](const char *caption, const char *name) {
    return objectNamed(new QPushButton(QString::fromUtf8(caption), this), name);
  };
  cmdGotoLink = button("&Goto link", "cmdGotoLink");
  cmdGetBrowser = button("Get &browser", "cmdGetBrowser");
  cmdGetFile = button("Get &file", "cmdGetFile");
  cmdAscToHex = button("Link to &Hex", "cmdAscToHex");
  cmdProgramForFile = button("&Program for file", "cmdProgramForFile");
  cmdExit = button("E&xit", "cmdExit");

  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  auto *grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Label"), this), 0, 0);
  grid->addWidget(txtHyperLabel, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Link"), this), 1, 0);
  grid->addWidget(txtHyperLink, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Browser"), this), 2, 0);
  grid->addWidget(lblWhichBrowser, 2, 1);
  layout->addLayout(grid);
  layout->addWidget(chkWhichBrowser);
  auto *row = new QHBoxLayout;
  for (QPushButton *b : {cmdGotoLink, cmdGetBrowser, cmdGetFile, cmdAscToHex, cmdProgramForFile, cmdExit})
    row->addWidget(b);
  layout->addLayout(row);

  const auto both = [this](QAction *a, QPushButton *b, void (frmShowFieldContents::*run)()) {
    connect(a, &QAction::triggered, this, run);
    connect(b, &QPushButton::clicked, this, run);
  };
  both(mnuGotoLink, cmdGotoLink, &frmShowFieldContents::GotoLink);
  both(mnuGetBrowser, cmdGetBrowser, &frmShowFieldContents::GetBrowser);
  both(mnuGetFile, cmdGetFile, &frmShowFieldContents::GetFile);
  both(mnuAscToHex, cmdAscToHex, &frmShowFieldContents::AscToHex);
  both(mnuProgram, cmdProgramForFile, &frmShowFieldContents::ProgramForFile);
  connect(mnuExit, &QAction::triggered, this, &QWidget::close);
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
  connect(chkWhichBrowser, &QCheckBox::toggled, this,
          [this](bool on) { settings_.set(linkline::UseChosenBrowser, on ? 1 : 0); });
  // Enter in the label or the link box goes to the link.
  cmdGotoLink->setDefault(true);
  setMinimumWidth(twipsToPixels(kLeastWidth));
  resize(std::max(sizeHint().width(), twipsToPixels(kLeastWidth)), std::max(sizeHint().height(), twipsToPixels(kHeight)));
}

void frmShowFieldContents::showModal(const QString &label, const QString &link, CorpusSettings &settings,
                                     QWidget *parent) {
  frmShowFieldContents window(label, link, settings, parent);
  runModal(window);
}

bool frmShowFieldContents::event(QEvent *e) {
  if (e->type() == QEvent::WindowActivate) {
    cmdGotoLink->setFocus();
    CheckBrowser();
  }
  return QDialog::event(e);
}

void frmShowFieldContents::CheckBrowser() {
  const QString browser = lblWhichBrowser->text();
  if (browserChecked_ == browser) return;
  browserChecked_ = browser;
  if (browser.isEmpty() || !QFileInfo(browser).isFile()) ShowCannotLocate(browser);
}

bool frmShowFieldContents::linkMayGo(const QString &link) {
  if (linkFitsBrowser(link)) return true;
  msgBox(QStringLiteral("This link cannot be handed to a program:\r\n\r\n") + link, mb::OkOnly | mb::Exclamation,
         QString(), this);
  return false;
}

void frmShowFieldContents::GotoLink() {
  const QString link = linkToGo(txtHyperLink->text());
  if (!linkIsForBrowser(link)) return;
  if (settings_.number(linkline::UseChosenBrowser) != 1) return;
  if (!linkMayGo(link)) return;
  const QString browser = settings_.text(linkline::CustomBrowserPath);
  if (browser.isEmpty() || !QFileInfo(browser).isFile()) {
    ShowCannotLocate(browser);
    return;
  }
  // The link is an argument of its own: no shell or command line reads it.
  startProgram(browser, {link});
}

namespace {
// One file from the standard dialog; the current folder stays as it was.
QString askOneFile(const char *title, const char *filter) {
  const QString folder = QDir::currentPath();
  FileDialogAsk ask;
  ask.title = QString::fromUtf8(title);
  ask.filter = QString::fromUtf8(filter);
  const QString chosen = askStandardFileDialog(ask).value(0);
  QDir::setCurrent(folder);
  return chosen;
}
}  // namespace

void frmShowFieldContents::GetBrowser() {
  const QString chosen = askOneFile("Specify custom browser", "Programs (*)");
  if (chosen.isEmpty()) return;
  settings_.set(linkline::CustomBrowserPath, chosen);
  lblWhichBrowser->setText(chosen);
}

void frmShowFieldContents::GetFile() {
  const QString chosen = askOneFile("File with field contents", "All files (*)");
  if (!chosen.isEmpty()) txtHyperLink->setText(chosen);
}

void frmShowFieldContents::AscToHex() { txtHyperLink->setText(linkToHex(txtHyperLink->text())); }

void frmShowFieldContents::ProgramForFile() {
  const QString link = linkToGo(txtHyperLink->text());
  if (!linkMayGo(link)) return;
  openFileWith(link, settings_, this);
}

}  // namespace vh::corpus
