#include "common/format_dialogs/tree_help_window.h"

#include "common/core/host.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/file_dialogs/file_information_window.h"
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPalette>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_paths.h"

namespace vh {

QList<HelpTopic> helpTopics(const QString &plainText) {
  QList<HelpTopic> out;
  qsizetype start = 0;
  while (start <= plainText.size()) {
    qsizetype end = plainText.indexOf(QLatin1Char('\n'), start);
    if (end < 0) end = plainText.size();
    const QString line = plainText.mid(start, end - start).trimmed();
    if (line.startsWith(QChar(0x00A7))) out << HelpTopic{line.mid(1).trimmed(), int(start)};
    start = end + 1;
  }
  return out;
}

QList<HelpHeading> helpHeadings(const QString &text, const QString &markerText, bool closingMarkers,
                                bool hangOrphans) {
  QList<HelpHeading> out;
  const QString marker = markerText.isEmpty() ? QString(QChar(0x00A7)) : markerText;
  const qsizetype m = marker.size();
  constexpr qsizetype kMarkerReach = 64;
  // The last heading of each level (1 to 4), -1 for none.
  int last[5] = {-1, -1, -1, -1, -1};
  qsizetype from = 0;
  while (from < text.size()) {
    const qsizetype at = text.indexOf(marker, from);
    if (at < 0) break;
    const QString reach = text.mid(at, std::max(kMarkerReach, m + 1));
    const QChar digit = reach.size() > m ? reach.at(m) : QChar();
    const bool levelled = digit >= QLatin1Char('1') && digit <= QLatin1Char('4');
    const int level = levelled ? digit.digitValue() : 1;
    const qsizetype titleStart = levelled ? m + 1 : m;
    qsizetype stop = titleStart;
    while (stop < reach.size() && !QStringView(reach).mid(stop).startsWith(marker) &&
           reach.at(stop) != QLatin1Char('\n') && reach.at(stop) != QLatin1Char('\r'))
      ++stop;
    from = at + std::max<qsizetype>(stop, 1);
    // A marker that ends a heading closes it and starts none of its own.
    if (closingMarkers && QStringView(reach).mid(stop).startsWith(marker)) from = at + stop + m;
    // A heading that fills the reach is taken to end at the character after
    // it, most often its closing mark, which so starts no heading.
    if (closingMarkers && stop == kMarkerReach) from = at + stop + 1;
    HelpHeading h{reach.mid(titleStart, stop - titleStart), int(at), level, -1, int(stop)};
    if (!out.isEmpty() && level > 1) {
      h.parent = last[level - 1];
      for (int above = level - 2; hangOrphans && h.parent < 0 && above >= 1; --above) h.parent = last[above];
      if (h.parent < 0 && !hangOrphans) continue;  // no heading of the level above to hang it on
    }
    const int index = int(out.size());
    out << h;
    // Until a level-1 heading exists, the first heading stands in for one.
    if (index == 0) last[1] = 0;
    last[level] = index;
    for (int deeper = level + 1; deeper <= 4; ++deeper) last[deeper] = -1;
  }
  return out;
}

namespace {

// The text-only layout's search text, kept for the run.
QString &textOnlySearch() {
  static QString text;
  return text;
}

// The headings layout's last search text, offered again at each opening.
QString &headingsSearch() {
  static QString text;
  return text;
}

constexpr int kHeadingsWidthTwips = 11175, kHeadingsHeightTwips = 7140;

}  // namespace

frmTreeHelp::frmTreeHelp(const QString &helpFile, QWidget *parent, HelpLayout form, long *helpColour)
    : QDialog(parent), layout(form), helpColour_(helpColour) {
  setObjectName(QStringLiteral("frmTreeHelp"));
  setWindowTitle(QStringLiteral("Help text   ") + helpFile);
  auto *split = new QSplitter(this);
  tvTopics = objectNamed(new QTreeWidget(split), "tvTopics");
  tvTopics->setHeaderHidden(true);
  rtfHelp = objectNamed(new QTextEdit(split), "rtfHelp");
  rtfHelp->setReadOnly(true);
  split->setStretchFactor(1, 3);
  txtFind = objectNamed(new QLineEdit(this), "txtFind");
  txtFind->setPlaceholderText(QStringLiteral("Find"));
  cmdExit = objectNamed(new QPushButton(QStringLiteral("E&xit"), this), "cmdExit");
  cmdExit->setAutoDefault(false);
  auto *bar = new QHBoxLayout;
  bar->addWidget(txtFind, 1);
  bar->addWidget(cmdExit);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(split, 1);

  loadHelpText(helpFile);
  topics = helpTopics(rtfHelp->document()->toPlainText());
  for (const HelpTopic &t : topics) new QTreeWidgetItem(tvTopics, QStringList{t.title});
  const auto showItem = [this](QTreeWidgetItem *item) { ShowTopic(tvTopics->indexOfTopLevelItem(item)); };
  connect(tvTopics, &QTreeWidget::itemClicked, this, showItem);
  // Enter on a topic shows it too.
  connect(tvTopics, &QTreeWidget::itemActivated, this, showItem);
  connect(txtFind, &QLineEdit::returnPressed, this, [this] {
    if (!topics.isEmpty()) FindNext();
  });
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);
  this->helpFile = helpFile;
  if (form == HelpLayout::TextTool) {
    cmdFind = objectNamed(new QPushButton(QStringLiteral("&Find"), this), "cmdFind");
    cmdInfo = objectNamed(new QPushButton(QStringLiteral("&Info"), this), "cmdInfo");
    for (QPushButton *b : {cmdFind, cmdInfo}) b->setAutoDefault(false);
    bar->insertWidget(1, cmdFind);
    bar->insertWidget(2, cmdInfo);
    disconnect(txtFind, &QLineEdit::returnPressed, this, nullptr);
    connect(txtFind, &QLineEdit::returnPressed, this, &frmTreeHelp::FindAfterCaret);
    connect(cmdFind, &QPushButton::clicked, this, &frmTreeHelp::FindAfterCaret);
    makeInfoFrame();
    connect(cmdInfo, &QPushButton::clicked, this, &frmTreeHelp::ShowInfo);
    QWidget *main = Host::current().mainWindow();
    if (main && !main->isMinimized()) {
      const QRect m = main->frameGeometry();
      move(m.topLeft() + QPoint(twipsToPixels(600), twipsToPixels(700)));
      resize(QSize(m.width() - twipsToPixels(1200), m.height() - twipsToPixels(1200)).expandedTo(QSize(320, 240)));
      FitFormIntoWorkArea(main, this);
    } else {
      resize(820, 560);
      CentreFormOnScreen(this, parent);
    }
    split->setSizes({width() / 5, width() - width() / 5});
    SetWindowsColours(this);
    ApplyUserFontToControls(this, 0);
    // The help opens at its start, where the first find begins.
    rtfHelp->setTextCursor(QTextCursor(rtfHelp->document()));
    rtfHelp->setFocus();
    // A help text without topics still shows; the empty tree is said.
    if (topics.isEmpty())
      msgBox(QStringLiteral("The help text has no topics (no heading marked \"\u00a7\"):\r\n\r\n") +
                 QDir::toNativeSeparators(helpFile),
             mb::OkOnly | mb::Information, QString(), main);
    return;
  }
  const bool withTools = form == HelpLayout::TreeWithTools || form == HelpLayout::DatabaseEditor;
  if (withTools) {
    // The find box and the buttons stand below the tree and the text.
    layout->removeItem(bar);
    layout->addLayout(bar);
    cmdFind = objectNamed(new QPushButton(QStringLiteral("&Find"), this), "cmdFind");
    cmdNext = objectNamed(new QPushButton(QStringLiteral("&Next"), this), "cmdNext");
    cmdWindow = objectNamed(new QPushButton(QStringLiteral("&Window"), this), "cmdWindow");
    for (QPushButton *b : {cmdFind, cmdNext, cmdWindow}) b->setAutoDefault(false);
    bar->insertWidget(0, cmdFind);
    bar->insertWidget(2, cmdNext);
    bar->insertWidget(3, cmdWindow);
    connect(cmdFind, &QPushButton::clicked, this, &frmTreeHelp::FindFromStart);
    connect(cmdNext, &QPushButton::clicked, this, &frmTreeHelp::FindAgain);
    connect(cmdWindow, &QPushButton::clicked, this, &frmTreeHelp::ToggleTree);
    addHelpMenu();
  }
  if (form == HelpLayout::TextOnly) {
    tvTopics->hide();
    txtFind->setText(textOnlySearch());
    cmdFind = objectNamed(new QPushButton(QStringLiteral("&Find"), this), "cmdFind");
    cmdNext = objectNamed(new QPushButton(QStringLiteral("&Next"), this), "cmdNext");
    for (QPushButton *b : {cmdFind, cmdNext}) b->setAutoDefault(false);
    bar->insertWidget(0, cmdFind);
    bar->insertWidget(2, cmdNext);
    // Enter in the find box finds from the start, not the tree's way.
    disconnect(txtFind, &QLineEdit::returnPressed, this, nullptr);
    connect(txtFind, &QLineEdit::returnPressed, this, &frmTreeHelp::FindFromStart);
    connect(cmdFind, &QPushButton::clicked, this, &frmTreeHelp::FindFromStart);
    connect(cmdNext, &QPushButton::clicked, this, &frmTreeHelp::FindAgain);
    connect(txtFind, &QLineEdit::textChanged, this, [](const QString &text) { textOnlySearch() = text; });
  }
  if (levelled()) {
    // The find box and the buttons stand below the tree and the text.
    layout->removeItem(bar);
    layout->addLayout(bar);
    tvTopics->clear();
    topics.clear();
    QFont segoe(QStringLiteral("Segoe UI"));
    segoe.setPointSizeF(9.75);
    txtFind->setFont(segoe);
    txtFind->setText(headingsSearch());
    disconnect(txtFind, &QLineEdit::returnPressed, this, nullptr);
    disconnect(tvTopics, &QTreeWidget::itemClicked, this, nullptr);
    disconnect(tvTopics, &QTreeWidget::itemActivated, this, nullptr);
    connect(txtFind, &QLineEdit::textChanged, this, [](const QString &text) { headingsSearch() = text; });
    cmdFind = objectNamed(new QPushButton(QStringLiteral("&Find"), this), "cmdFind");
    cmdNext = objectNamed(new QPushButton(QStringLiteral("&Next"), this), "cmdNext");
    for (QPushButton *b : {cmdFind, cmdNext}) b->setAutoDefault(false);
    bar->insertWidget(1, cmdFind);
    bar->insertWidget(2, cmdNext);
    if (form == HelpLayout::LevelledWithTools) {
      // "&Find" leaves where "&Next" goes on; only "&Next" moves it.
      txtFind->setText(QString());
      connect(cmdFind, &QPushButton::clicked, this, [this] {
        lastSearch_ = txtFind->text();
        const QTextCursor found =
            lastSearch_.isEmpty() ? QTextCursor() : rtfHelp->document()->find(lastSearch_, 0, QTextDocument::FindFlags());
        showFind(found);
      });
      connect(cmdNext, &QPushButton::clicked, this, [this] {
        if (lastSearch_.isEmpty()) return;
        const QTextCursor found = rtfHelp->document()->find(lastSearch_, findStart_, QTextDocument::FindCaseSensitively);
        if (!found.isNull()) findStart_ = found.selectionEnd();
        showFind(found);
      });
      addHelpMenu();
      setWindowTitle(QStringLiteral("Viewing: ") + helpFile);
    } else {
      connect(cmdFind, &QPushButton::clicked, this, [this] {
        findStart_ = 0;
        findText(false);
      });
      connect(cmdNext, &QPushButton::clicked, this, [this] { findText(false); });
    }
    connect(tvTopics, &QTreeWidget::itemClicked, this, &frmTreeHelp::ShowHeading);
    txtFind->installEventFilter(this);
    tvTopics->installEventFilter(this);
    buildHeadings();
    if (form == HelpLayout::LevelledWithTools) ApplyHelpColours();
    // The book pictures beside the program mark the nodes, the open book
    // the one shown.
    LoadTreeImages();
    connect(tvTopics, &QTreeWidget::currentItemChanged, this, [this] { showNodePictures(); });
    resize(twipsToPixels(kHeadingsWidthTwips), twipsToPixels(kHeadingsHeightTwips));
    // Over the middle of its owner, but never beyond the screen's edge
    // when the owner stands near it.
    CentreFormOverWindow(this, parent);
    if (QTreeWidgetItem *first = tvTopics->topLevelItem(0)) {
      tvTopics->setCurrentItem(first);
      tvTopics->scrollToItem(first);
      ShowHeading(first);
    }
    return;
  }
  if (withTools) {
    if (topics.isEmpty()) {
      // The tree stays in place, empty; the flag makes the first "&Window"
      // leave the layout as it is.  A help file that could not be read has
      // been named already, with its reason.
      if (helpLoaded_) {
        QApplication::beep();
        msgBox(QStringLiteral("No markers in text!"), mb::OkOnly | mb::Exclamation, QString(), this);
      }
      treeHidden = true;
    } else {
      tvTopics->setCurrentItem(tvTopics->topLevelItem(0));
      ShowTopic(0);
    }
    ApplyHelpColours();
    LoadTreeImages();
    connect(tvTopics, &QTreeWidget::currentItemChanged, this, [this] { showNodePictures(); });
  }
  if (withTools) {
    if (form == HelpLayout::DatabaseEditor) ApplyTreeFont();
    // Over the whole main window, the tree a fifth of its width (the
    // report-form program's: 1 / 3.5).
    QWidget *main = Host::current().mainWindow();
    if (main && !main->isMinimized()) {
      resize(main->size().expandedTo(QSize(320, 240)));
      move(main->pos());
      FitFormIntoWorkArea(main, this);
    } else {
      resize(820, 560);
      CentreFormOnScreen(this, parent);
    }
    const int tree = form == HelpLayout::DatabaseEditor ? width() / 5 : int(width() / 3.5);
    split->setSizes({tree, width() - tree});
    return;
  }
  resize(820, 560);
  CentreFormOnScreen(this, parent);
}

void frmTreeHelp::loadHelpText(const QString &path) {
  // Rich text, a Word file through the converter, or a plain text in the
  // encoding it came in, so that its umlauts show as written.
  int format = TextFormatFromExtension(path);
  if (format != textformat::Doc && format != textformat::Docx) format = textformat::Rtf;
  QWidget *owner = parentWidget();
  const auto say = [&](const QString &why) {
    msgBox(QDir::toNativeSeparators(path) + QStringLiteral("\r\n\r\n") + why, mb::OkOnly | mb::Exclamation, QString(),
           owner);
  };
  helpLoaded_ = false;
  if (format == textformat::Rtf && fileTextKind(path) == TextFileKind::Binary) {
    say(QStringLiteral("This file holds no text and cannot be shown as a help text."));
    return;
  }
  const IoResult loaded = loadTextDocument(path, format, rtfHelp->document());
  if (!loaded.ok) {
    // A help file that cannot be read leaves the text empty, said.
    rtfHelp->clear();
    say(loaded.error);
    return;
  }
  helpLoaded_ = true;
  if (!loaded.warning.isEmpty()) say(loaded.warning);
  // Loading leaves the caret at the end, where a find would find nothing:
  // the help opens at its start.
  rtfHelp->setTextCursor(QTextCursor(rtfHelp->document()));
}

void frmTreeHelp::FindAfterCaret() {
  const QString what = txtFind->text();
  if (what.isEmpty()) return;
  // The second character after the caret: a selected find is not found again.
  const int from = rtfHelp->textCursor().selectionStart() + 1;
  const QTextCursor found = rtfHelp->document()->find(what, from, QTextDocument::FindCaseSensitively);
  if (!found.isNull()) {
    rtfHelp->setFocus();
    rtfHelp->setTextCursor(found);
    rtfHelp->ensureCursorVisible();
    return;
  }
  QApplication::beep();
  msgBox(QStringLiteral("No (further) find for :  \r\n\r\n\"") + what + QLatin1Char('"'), mb::OkOnly | mb::Exclamation,
         QString(), this);
}

void frmTreeHelp::addHelpMenu() {
  menuBar = objectNamed(new QMenuBar(this), "mnuBar");
  static_cast<QVBoxLayout *>(QDialog::layout())->setMenuBar(menuBar);
  auto item = [this](const char *name, const QString &caption, std::function<void()> handler) {
    QAction *a = menuBar->addAction(caption);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
  };
  item("mnuExit", QStringLiteral("E&xit"), [this] { accept(); });
  // The HTML editor's help names its file in the program's file
  // information window, with the file's own folder; the others keep the
  // facts in the window.
  if (layout == HelpLayout::LevelledWithTools)
    item("mnuInfo", QStringLiteral("&Info"), [this] {
      ShowFileInformationTexts(fileInformationTexts(helpFile, QDateTime::currentDateTime()), this);
    });
  else if (layout == HelpLayout::DatabaseEditor)
    item("mnuInfo", QStringLiteral("&Info"), [this] {
      // A help file gone since the window opened has no length to tell.
      QStringList texts = fileInformationTexts(helpFile, QDateTime::currentDateTime());
      if (!QFileInfo(helpFile).isFile()) texts[2].clear();
      ShowFileInformationTexts(texts, this);
    });
  else
    item("mnuInfo", QStringLiteral("&Info"), [this] { ShowInfo(); });
  item("mnuColours", QStringLiteral("&Colours"), [this] { ChooseColours(); });
  item("mnuNodes", QStringLiteral("&Nodes"), [this] { SwitchNodePictures(); });
  if (layout == HelpLayout::DatabaseEditor) item("mnuTreeFont", QStringLiteral("&Tree font"), [this] { StepTreeFont(); });
  makeInfoFrame();
}

void frmTreeHelp::makeInfoFrame() {
  frameInfo = objectNamed(new QFrame(this), "frameInfo");
  frameInfo->setFrameShape(QFrame::Panel);
  frameInfo->setAutoFillBackground(true);
  lblInfo = objectNamed(new QLabel(frameInfo), "lblInfo");
  cmdInfoOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), frameInfo), "cmdInfoOk");
  auto *info = new QVBoxLayout(frameInfo);
  info->addWidget(lblInfo);
  info->addWidget(cmdInfoOk, 0, Qt::AlignRight);
  frameInfo->hide();
  connect(cmdInfoOk, &QPushButton::clicked, frameInfo, &QWidget::hide);
}

void frmTreeHelp::buildHeadings() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The marker the user writes them with, which the marker dialog may
  // have changed from "§".
  // The HTML editor's help skips the mark that ends a heading, as it skips
  // the line end.
  const bool withTools = layout == HelpLayout::LevelledWithTools;
  headings = helpHeadings(rtfHelp->document()->toPlainText(),
                          Host::current().keptValue(QStringLiteral("TocMarkerText")).toString(), withTools, withTools);
  QList<QTreeWidgetItem *> items;
  for (int i = 0; i < headings.size(); ++i) {
    const HelpHeading &h = headings[i];
    QTreeWidgetItem *item = h.parent < 0 ? new QTreeWidgetItem(tvTopics, QStringList{h.title})
                                         : new QTreeWidgetItem(items[h.parent], QStringList{h.title});
    item->setData(0, Qt::UserRole, i);
    items << item;
  }
  QApplication::restoreOverrideCursor();
  if (headings.isEmpty()) {
    QApplication::beep();
    msgBox(QStringLiteral("No markers in text!"), mb::OkOnly | mb::Exclamation, QString(), this);
  }
  tvTopics->expandAll();
}

void frmTreeHelp::ShowHeading(QTreeWidgetItem *item) {
  if (!item) return;
  const int index = item->data(0, Qt::UserRole).toInt();
  if (index < 0 || index >= headings.size()) return;
  const HelpHeading &h = headings[index];
  QTextCursor c(rtfHelp->document());
  c.setPosition(std::min(h.position, rtfHelp->document()->characterCount() - 1));
  c.setPosition(std::min(h.position + int(h.title.size()) + 2, rtfHelp->document()->characterCount() - 1),
                QTextCursor::KeepAnchor);
  rtfHelp->setTextCursor(c);
  rtfHelp->ensureCursorVisible();
  rtfHelp->setFocus();
}

bool frmTreeHelp::eventFilter(QObject *watched, QEvent *event) {
  if (levelled() && event->type() == QEvent::KeyPress &&
      (watched == txtFind || watched == tvTopics)) {
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool escape = key->key() == Qt::Key_Escape;
    if (enter || escape) {
      // With no headings the two keys do nothing.
      if (!headings.isEmpty()) {
        if (escape)
          reject();
        else if (watched == txtFind)
          cmdFind->click();
        else
          ShowHeading(tvTopics->currentItem());
      }
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmTreeHelp::showModal(const QString &helpFile, QWidget *parent, HelpLayout layout, long *helpColour) {
  frmTreeHelp w(helpFile, parent, layout, helpColour);
  runModal(w);
}

void frmTreeHelp::ChooseColours() {
  if (!helpColour_) {
    ShowOptionNotAvailable();
    return;
  }
  if (ChooseColourSetting(this, true, *helpColour_)) ApplyHelpColours();
}

void frmTreeHelp::ApplyHelpColours() {
  if (!helpColour_ || *helpColour_ == 0) return;
  const std::optional<QColor> colour = resolveColourValue(*helpColour_);
  if (!colour) return;
  for (QWidget *w : std::initializer_list<QWidget *>{tvTopics, rtfHelp, txtFind}) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, *colour);
    w->setPalette(p);
  }
  rtfHelp->viewport()->update();
  tvTopics->viewport()->update();
}

int &frmTreeHelp::treeFontStep() {
  static int step = 0;
  return step;
}

void frmTreeHelp::StepTreeFont() {
  treeFontStep() = (treeFontStep() + 1) % 3;
  ApplyTreeFont();
}

void frmTreeHelp::ApplyTreeFont() {
  QFont f = tvTopics->font();
  f.setPointSize(11 + std::clamp(treeFontStep(), 0, 2));
  tvTopics->setFont(f);
}

bool &frmTreeHelp::folderNodes() {
  static bool folders = false;
  return folders;
}

void frmTreeHelp::SwitchNodePictures() {
  folderNodes() = !folderNodes();
  LoadTreeImages();
}

void frmTreeHelp::LoadTreeImages() {
  const QDir folder(programFolder());
  const QString prefix = folderNodes() ? QStringLiteral("FD_") : QStringLiteral("BK_");
  // The pictures beside the program are the user's to draw; where one is
  // missing the style's own stands in, so that the nodes still show and
  // "&Nodes" still switches between books and folders.
  const auto picture = [&](const QString &name, QStyle::StandardPixmap book, QStyle::StandardPixmap folderIcon) {
    const QString file = folder.filePath(prefix + name);
    if (QFileInfo(file).isFile()) return QIcon(file);
    return style()->standardIcon(folderNodes() ? folderIcon : book);
  };
  closedNode_ = picture(QStringLiteral("CLOSE.BMP"), QStyle::SP_FileIcon, QStyle::SP_DirClosedIcon);
  openNode_ = picture(QStringLiteral("OPEN.BMP"), QStyle::SP_FileDialogContentsView, QStyle::SP_DirOpenIcon);
  showNodePictures();
}

void frmTreeHelp::showNodePictures() {
  QTreeWidgetItem *current = tvTopics->currentItem();
  for (QTreeWidgetItemIterator it(tvTopics); *it; ++it) (*it)->setIcon(0, *it == current ? openNode_ : closedNode_);
}

void frmTreeHelp::showFind(const QTextCursor &found) {
  if (!found.isNull()) {
    rtfHelp->setTextCursor(found);
    rtfHelp->ensureCursorVisible();
    rtfHelp->setFocus();
    return;
  }
  QApplication::beep();
  msgBox(QStringLiteral("No (further) find for :  \r\n\r\n\"") + lastSearch_ + QLatin1Char('"'),
         mb::OkOnly | mb::Exclamation, QString(), this);
}

void frmTreeHelp::ShowTopic(int index) {
  if (index < 0 || index >= topics.size()) return;
  QTextCursor c(rtfHelp->document());
  c.setPosition(topics[index].position);
  rtfHelp->setTextCursor(c);
  rtfHelp->ensureCursorVisible();
}

void frmTreeHelp::FindNext() {
  const QString what = txtFind->text();
  if (what.isEmpty() || !rtfHelp->find(what)) {
    QApplication::beep();
    msgBox(QStringLiteral("No (further) find for :  \"") + what + QLatin1Char('"'), mb::OkOnly | mb::Information,
           QString(), this);
  }
}

void frmTreeHelp::FindFromStart() {
  QTextCursor c(rtfHelp->document());
  c.setPosition(0);
  rtfHelp->setTextCursor(c);
  findText(false);
}

// "&Next" of the tree with tools compares case exactly, as its "&Find" does not.
void frmTreeHelp::FindAgain() {
  findText(layout == HelpLayout::TreeWithTools || layout == HelpLayout::DatabaseEditor);
}

void frmTreeHelp::findText(bool exactCase) {
  const QString what = txtFind->text();
  if (layout == HelpLayout::Headings) {
    // From the find start on; "&Find" has set it back to the beginning.
    const QTextCursor found =
        what.isEmpty() ? QTextCursor() : rtfHelp->document()->find(what, findStart_, QTextDocument::FindFlags());
    if (!found.isNull()) {
      rtfHelp->setTextCursor(found);
      rtfHelp->ensureCursorVisible();
      findStart_ = found.selectionEnd();
      rtfHelp->setFocus();
      return;
    }
    QApplication::beep();
    msgBox(QStringLiteral("No (further) find for :  \r\n\r\n\"") + what + QLatin1Char('"'),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  if (!what.isEmpty() && rtfHelp->find(what, exactCase ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags())) {
    rtfHelp->setFocus();
    return;
  }
  QApplication::beep();
  msgBox(QStringLiteral("No (further) find for :  \r\n\r\n\"") + what + QLatin1Char('"'), mb::OkOnly | mb::Exclamation,
         QString(), this);
}

void frmTreeHelp::ToggleTree() {
  treeHidden = !treeHidden;
  tvTopics->setHidden(treeHidden);
  rtfHelp->viewport()->update();
}

QStringList fileFactLines(const QString &path, const QDateTime &now) {
  const QFileInfo f(path);
  const bool there = f.isFile();
  const QLocale english(QLocale::English);
  return {QStringLiteral("Archived   ") +
              (there ? english.toString(f.lastModified(), QStringLiteral("dd.MM.yyyy hh:mm:ss")) : QString()),
          QStringLiteral("File size   ") + (there ? english.toString(f.size()) : QString()),
          QStringLiteral("Folder   ") + QDir::toNativeSeparators(QDir::currentPath()),
          QStringLiteral("Time   ") + now.toString(QStringLiteral("hh:mm:ss")),
          QStringLiteral("Date   ") + english.toString(now.date(), QStringLiteral("dddd, MMM d yyyy"))};
}

void frmTreeHelp::ShowInfo() {
  if (!frameInfo) return;
  const QStringList lines =
      QStringList{QStringLiteral("Name   ") + QFileInfo(helpFile).fileName().toUpper()} +
      fileFactLines(helpFile, QDateTime::currentDateTime());
  lblInfo->setText(lines.join(QLatin1Char('\n')));
  frameInfo->adjustSize();
  frameInfo->move((width() - frameInfo->width()) / 2, (height() - frameInfo->height()) / 2);
  frameInfo->show();
  frameInfo->raise();
}

}  // namespace vh
