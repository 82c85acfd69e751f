#include "html_editor/document/graphical_editor.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolBar>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/web_view/editing_view.h"
#include "html_editor/frame/main_window.h"
#include "html_editor/frame/pagewright.h"
#include "html_editor/frame/pagewright_settings.h"

namespace vh::pagewright {

QString graphicalEditStyleSheet() {
  return QStringLiteral("body {font-family: calibri; font-size: 24px;} p {font-family: calibri;} "
                        "h1, h2, h3, h4, h5, h6 {font-family: tahoma;}");
}

QString graphicalEditBase(const QString &documentPath) {
  if (documentPath.isEmpty() || !QFileInfo(documentPath).isFile()) return QString();
  QString path = QFileInfo(documentPath).absoluteFilePath();
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return QUrl::fromLocalFile(path.left(path.lastIndexOf(QLatin1Char('/')) + 1)).toString();
}

frmGraphicalEdit::frmGraphicalEdit(Pagewright &g, const QString &documentPath, const QString &source, QWidget *parent)
    : QDialog(parent), g_(g), source_(source) {
  setObjectName(QStringLiteral("frmGraphicalEdit"));
  g_.GraphicalEditOpen = 1;
  setWindowTitle(documentPath);
  auto *bar = new QMenuBar(this);
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  mnuFile_Exit = file->addAction(QStringLiteral("&Close window"));
  QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
  mnuEdit_ViewClip = edit->addAction(QStringLiteral("&View clipboard"));
  edit->addSeparator();
  mnuEdit_Retrieve = edit->addAction(QStringLiteral("&Retrieve original"));
  const auto strip = [this](QPushButton *&b, const char *name, QStyle::StandardPixmap icon, const QString &tip) {
    b = objectNamed(new QPushButton(this), name);
    b->setIcon(style()->standardIcon(icon));
    b->setToolTip(tip);
    b->setAutoDefault(false);
  };
  strip(cmdExit, "cmdExit", QStyle::SP_DialogCloseButton, QStringLiteral("Exit, no load"));
  strip(cmdCentreOnScreen, "cmdCentreOnScreen", QStyle::SP_TitleBarNormalButton, QStringLiteral("Centre window on screen"));
  strip(cmdViewAndPaste, "cmdViewAndPaste", QStyle::SP_FileDialogContentsView, QStringLiteral("View Windows clipboard"));
  strip(cmdRetrieve, "cmdRetrieve", QStyle::SP_BrowserReload, QStringLiteral("Retrieve original form of file"));
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdExit, cmdCentreOnScreen, cmdViewAndPaste, cmdRetrieve}) buttons->addWidget(b);
  buttons->addWidget(new QLabel(QStringLiteral("Path for HTML elements"), this));
  buttons->addStretch();
  lblElementPath = objectNamed(new QLabel(this), "lblElementPath");
  toolBar = objectNamed(new QToolBar(this), "toolBar");
  struct Format {
    const char *caption, *command;
  };
  static const Format formats[] = {
      {"B", "bold"},           {"I", "italic"},           {"U", "underline"},          {"S", "strikeThrough"},
      {"Left", "justifyLeft"}, {"Centre", "justifyCenter"}, {"Right", "justifyRight"},
      {"1.", "insertOrderedList"}, {"\u2022", "insertUnorderedList"}, {"Indent", "indent"},
      {"Outdent", "outdent"},  {"Undo", "undo"},          {"Redo", "redo"},          {"Plain", "removeFormat"},
  };
  zoopleHTML5Editor1 = objectNamed(new EditingView(this), "zoopleHTML5Editor1");
  const QStringList states = editingStateCommands();
  for (const Format &f : formats) {
    QAction *a = toolBar->addAction(QString::fromUtf8(f.caption));
    const QString command = QLatin1String(f.command);
    a->setObjectName(command);
    a->setCheckable(states.contains(command));
    connect(a, &QAction::triggered, this, [this, command] {
      zoopleHTML5Editor1->runEditCommand(command);
      zoopleHTML5Editor1->setFocus();
    });
    formatActions << a;
  }
  lblDomBar = objectNamed(new QLabel(this), "lblDomBar");
  lblDomBar->setFrameShape(QFrame::StyledPanel);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  layout->addLayout(buttons);
  layout->addWidget(lblElementPath);
  layout->addWidget(toolBar);
  layout->addWidget(zoopleHTML5Editor1, 1);
  layout->addWidget(lblDomBar);
  connect(mnuFile_Exit, &QAction::triggered, this, &QDialog::reject);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(mnuEdit_ViewClip, &QAction::triggered, this, [this] { ViewAndPaste(); });
  connect(cmdViewAndPaste, &QPushButton::clicked, this, [this] { ViewAndPaste(); });
  connect(mnuEdit_Retrieve, &QAction::triggered, this, [this] { RetrieveOriginal(); });
  connect(cmdRetrieve, &QPushButton::clicked, this, [this] { RetrieveOriginal(); });
  connect(cmdCentreOnScreen, &QPushButton::clicked, this, [this] { CentreOnScreen(); });
  connect(zoopleHTML5Editor1, &EditingView::selectionMoved, this,
          [this](const QStringList &path, const QStringList &active) { followSelection(path, active); });
  connect(zoopleHTML5Editor1, &EditingView::editingReady, this, [this] {
    readPageText([this](const QString &text) {
      if (!shown_) shown_ = text;
    });
  });

  const PositionalSettings &s = g_.settings;
  zoopleHTML5Editor1->setDefaultStyleSheet(graphicalEditStyleSheet());
  zoopleHTML5Editor1->setEditorFont(s.text(line::GraphicalFontName), int(s.number(line::GraphicalFontSize)),
                                    s.number(line::GraphicalFontBold) == 1);
  toolBar->setVisible(s.number(line::GraphicalHideToolbar) != 1);
  lblDomBar->setVisible(s.number(line::GraphicalHideDomBar) != 1);
  const QString base = graphicalEditBase(documentPath);
  lblElementPath->setText(base);
  // The page is the source read at opening, never whatever the clipboard
  // holds by the time the window shows.
  zoopleHTML5Editor1->load(source_, base.isEmpty() ? QUrl() : QUrl(base));
  ApplyUserFontToControls(this, 0);
  const TwipsRect kept{int(s.number(line::GraphicalLeft)), int(s.number(line::GraphicalTop)),
                       int(s.number(line::GraphicalWidth)), int(s.number(line::GraphicalHeight))};
  if (kept.width > 0 && kept.height > 0)
    restoreWindowPlacement(this, kept, &g_.main());
  else
    resize(900, 640);
  zoopleHTML5Editor1->setFocus();
}

void frmGraphicalEdit::showModal(Pagewright &g, const QString &documentPath, const QString &source, QWidget *parent) {
  frmGraphicalEdit window(g, documentPath, source, parent);
  runModal(window);
  if (g.GraphicalEditOpen == 1) window.done(QDialog::Rejected);
}

void frmGraphicalEdit::followSelection(const QStringList &path, const QStringList &active) {
  lblDomBar->setText(path.join(QStringLiteral(" > ")));
  for (QAction *a : formatActions)
    if (a->isCheckable()) a->setChecked(active.contains(a->objectName()));
}

void frmGraphicalEdit::ViewAndPaste() {
  Host::current().DialogResult = 0;
  g_.ShowViewAndPaste(this);
  if (Host::current().DialogResult != 1) return;
  zoopleHTML5Editor1->setFocus();
  QApplication::clipboard()->setText(g_.GraphicalEditPaste);
  QCoreApplication::processEvents();
  // The viewer's text goes in at the caret of the page, as a paste would.
  zoopleHTML5Editor1->runEditCommand(QStringLiteral("insertText"), g_.GraphicalEditPaste);
}

void frmGraphicalEdit::RetrieveOriginal() {
  if (msgBox(QStringLiteral("Retrieve original form of file?\r\n\r\nWarning: any changes will be lost."),
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  zoopleHTML5Editor1->runEditCommand(QStringLiteral("selectAll"));
  zoopleHTML5Editor1->runEditCommand(QStringLiteral("insertHTML"), source_);
}

void frmGraphicalEdit::CentreOnScreen() {
  const QRect main = g_.main().geometry();
  resize(main.width() * 95 / 100, main.height() * 95 / 100);
  move(main.left() + (main.width() - width()) / 2, main.top() + (main.height() - height()) / 2);
}

std::optional<QString> frmGraphicalEdit::pageText() {
  // The engine answers on its own time; the window waits for it here, but
  // never for ever should its page have died.
  struct Answer {
    std::optional<QString> text;
    QEventLoop loop;
  };
  auto answer = std::make_shared<Answer>();
  readPageText([answer](const QString &text) {
    answer->text = text;
    answer->loop.quit();
  });
  if (!answer->text) {
    QTimer::singleShot(10000, &answer->loop, &QEventLoop::quit);
    answer->loop.exec();
  }
  return answer->text;
}

bool frmGraphicalEdit::wholePage() const {
  // A page with its own frame (document type, html, head or body) goes back
  // whole, or its head would be lost when pasted over the source; a piece of
  // a page goes back as the piece, without the frame the engine put round it.
  static const QRegularExpression frame(QStringLiteral("<(!doctype|html|head|body)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
  return frame.match(source_).hasMatch();
}

void frmGraphicalEdit::readPageText(const std::function<void(const QString &)> &done) {
  if (wholePage())
    zoopleHTML5Editor1->readPage(done);
  else
    zoopleHTML5Editor1->readHtml(done);
}

bool frmGraphicalEdit::MayClose() {
  if (!shown_ || !zoopleHTML5Editor1->ready()) return true;
  const std::optional<QString> now = pageText();
  if (!now || *now == *shown_) return true;
  // The document never takes the page back, so the edits live only here
  // until the user carries them over by the clipboard.
  const int answer = msgBox(QStringLiteral("The page was changed in this window.\r\n\r\n"
                                           "Copy the changed page to the Windows clipboard before closing?"),
                            mb::YesNoCancel | mb::Question, QString(), this);
  if (answer == mb::Cancel) {
    zoopleHTML5Editor1->setFocus();
    return false;
  }
  if (answer == mb::Yes) QApplication::clipboard()->setText(*now);
  return true;
}

void frmGraphicalEdit::done(int r) {
  if (g_.GraphicalEditOpen == 1) {
    if (!MayClose()) return;
    g_.GraphicalEditOpen = 0;
    const TwipsRect place = placementOf(this);
    g_.settings.setValue(line::GraphicalLeft, place.left);
    g_.settings.setValue(line::GraphicalTop, place.top);
    g_.settings.setValue(line::GraphicalWidth, place.width);
    g_.settings.setValue(line::GraphicalHeight, place.height);
  }
  QDialog::done(r);
}

}  // namespace vh::pagewright
