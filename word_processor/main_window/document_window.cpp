#include "word_processor/main_window/document_window.h"
#include "word_processor/annotations/comment_file_window.h"
#include "word_processor/annotations/comments_window.h"
#include "word_processor/annotations/current_comment_window.h"

#include "word_processor/lists_and_settings/document_properties_window.h"
#include "common/file_dialogs/quick_copy_window.h"
#include "word_processor/lists_and_settings/saving_options_window.h"

#include <QMouseEvent>

#include "word_processor/core/track_changes.h"

#include <QSet>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextEdit>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/saved_files_report.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/closing_box.h"
#include "common/text_windows/exit_confirmation.h"
#include "common/text_windows/text_format_helpers.h"
#include "word_processor/file_choosers/scribe_picker.h"
#include "word_processor/lists_and_settings/topical_list_command.h"
#include "word_processor/core/pages.h"
#include "word_processor/core/document_table.h"
#include "word_processor/tables/text_database_window.h"
#include "word_processor/text_stores/small_strings.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/file_save.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/core/launch_by_type.h"
#include "common/file_dialogs/backup_folders_window.h"
#include "common/file_dialogs/quick_copy_window.h"
#include "common/core/launcher.h"

namespace vh::scribe {

void AdvanceBackupMinute() {
  static QDateTime last;
  const QDateTime now = QDateTime::currentDateTime();
  // Every window's timer calls here; the counter goes on once a minute.
  if (last.isValid() && last.msecsTo(now) < 59000) return;
  last = now;
  Global &g = G();
  const qint64 interval = g.settings.number(line::BackupInterval);
  if (interval <= 0) return;
  if (g.MinuteCounter < interval) {
    ++g.MinuteCounter;
    return;
  }
  if (g.TextHasFocus && g.ChangedSinceBackup) BackupAlteredTexts();
}

namespace {

inline constexpr int kAutoLoadQuickCopyLine = 642, kReportWidthLine = 1179, kReportHeightLine = 1180;
// The outline's splitter stays this many pixels from the window's edges.
inline constexpr int kOutlineEdgeRoom = 40;

// The Save all report's bar, menus and check box in this program.
SavedFilesExtras savedFilesExtras() {
  using Report = frmSavedAlteredFiles;
  const auto view = [](Report &w) {
    const QString path = w.selectedPath();
    if (path.isEmpty()) return;
    Host &h = Host::current();
    h.setValue(QStringLiteral("ViewFilePath"), path);
    h.setValue(QStringLiteral("TextWindowMode"), 0);
    h.setValue(QStringLiteral("TextWindowFile"), path);
    h.showTextWindow();
  };
  const auto backups = [](Report &w) { frmBackupDirs::showModal(&w); };
  const auto smallExplorer = [](Report &w) { RunSmallExplorer(w.selectedFolder(1)); };
  SavedFilesExtras e;
  e.bar = {
      {QStringLiteral("Copy"), [](Report &w) { frmCopyOntheFly::showModal(&w); }},
      {QStringLiteral("View"), view},
      {QStringLiteral("File info"),
       [](Report &w) {
         if (const QString path = w.selectedPath(); !path.isEmpty()) ShowFileInfo(path, nullptr);
       }},
      {QStringLiteral("Backups"), backups},
      {QStringLiteral("Clip names"), [](Report &w) { w.mnuClip_Click(); }},
      {QStringLiteral("Scratchpad"), [](Report &) { RunTextEditor(); }},
      {QStringLiteral("Dir lister"), [](Report &w) { ShowDirectoryLister(1, w.selectedFolder(2)); }},
      {QStringLiteral("Small Explorer"), smallExplorer},
      {QStringLiteral("Explorer"), [](Report &w) { ExploreFolder(FolderOfActiveText(), &w); }},
      {QStringLiteral("Desktop"), [](Report &) { ToggleDesktop(); }},
      {QStringLiteral("Exit"), [](Report &w) { w.close(); }},
  };
  e.menus = {{QStringLiteral("&Backups"), backups, "mnuBackups"},
             {QStringLiteral("&Small Explorer"), smallExplorer, "mnuSmallExplorer"},
             {QStringLiteral("&View file"), view, "mnuViewFile"}};
  e.windowStyle = true;
  e.checkCaption = QStringLiteral("Auto load Quick Copy ");
  e.checked = G().settings.number(kAutoLoadQuickCopyLine) == 1;
  e.storeChecked = [](bool on) { G().settings.set(kAutoLoadQuickCopyLine, on ? 1 : 0); };
  e.width = int(G().settings.number(kReportWidthLine));
  e.height = int(G().settings.number(kReportHeightLine));
  e.storeSize = [](int width, int height) {
    G().settings.set(kReportWidthLine, width);
    G().settings.set(kReportHeightLine, height);
  };
  e.afterClosing = [](bool checked) {
    if (checked) frmCopyOntheFly::showModal(G().frame ? G().frame->frameWidget() : nullptr);
  };
  return e;
}

QSet<QString> &documentCommandNames() {
  static QSet<QString> names;
  return names;
}
}  // namespace

DocumentWindow::DocumentWindow(QWidget *parent) : DocumentWindowBase(parent) {
  setObjectName(QStringLiteral("frmMDIChild"));
  setAttribute(Qt::WA_DeleteOnClose);
  ApplyWindowStyle(this);
  TXTextControl1 = objectNamed(new TextControl(this), "TXTextControl1");
  connect(this, &QWidget::windowTitleChanged, this, [](const QString &title) { NoteTextFileOfRun(title); });
  TXRuler1 = objectNamed(new TextRuler(this), "TXRuler1");
  TXRuler1->setTextControl(TXTextControl1);
  // The line across the text that follows a tab stop dragged on the ruler;
  // the drag alters the text.
  tabHairline = newTabHairline(TXTextControl1);
  tabHairline->setObjectName(QStringLiteral("tabHairline"));
  connect(TXRuler1, &TextRuler::tabDragged, this, [this](int x) {
    placeTabHairline(tabHairline, x);
    if (x >= 0) markTextAltered();
  });
  TXRuler2 = objectNamed(new QFrame(this), "TXRuler2");
  TXRuler2->setFixedWidth(18);
  TXRuler2->setAutoFillBackground(true);
  TXRuler2->hide();
  frameOutline = objectNamed(new QFrame(this), "frameOutline");
  auto *outline = new QVBoxLayout(frameOutline);
  outline->setContentsMargins(0, 0, 0, 0);
  txtSearchOutline = objectNamed(new QLineEdit(frameOutline), "txtSearchOutline");
  treeOutlineText = objectNamed(new QTreeWidget(frameOutline), "treeOutlineText");
  treeOutlineText->setHeaderHidden(true);
  outline->addWidget(txtSearchOutline);
  outline->addWidget(treeOutlineText, 1);
  frameOutline->hide();
  imgSplitV = objectNamed(new QFrame(this), "imgSplitV");
  imgSplitV->setFrameShape(QFrame::VLine);
  imgSplitV->setCursor(Qt::SplitHCursor);
  imgSplitV->hide();
  imgSplitV->installEventFilter(this);
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(60000);
  connect(Timer1, &QTimer::timeout, this, &DocumentWindow::Timer1_Timer);
  Timer1->start();
  auto hiddenLabel = [this](const char *name) {
    auto *l = objectNamed(new QLabel(this), name);
    l->hide();
    return l;
  };
  lblDraftModeZoom = hiddenLabel("lblDraftModeZoom");
  lblPageModeZoom = hiddenLabel("lblPageModeZoom");
  lblViewMode = hiddenLabel("lblViewMode");
  lblLeftMarginForOutline = hiddenLabel("lblLeftMarginForOutline");
  lblLeftMarginOffset = hiddenLabel("lblLeftMarginOffset");

  const ScribeSettings &s = G().settings;
  lblLeftMarginOffset->setText(QString::number(s.number(line::TextLeftOffset)));
  lblLeftMarginForOutline->setText(QString::number(s.number(line::OutlineMargin)));
  if (s.number(line::PaperWidth) > 0) TXTextControl1->setPageWidth(int(s.number(line::PaperWidth)));
  if (s.number(line::PaperHeight) > 0) TXTextControl1->setPageHeight(int(s.number(line::PaperHeight)));
  TXTextControl1->setDarkSelection(s.number(line::SelectionHighlighting) != 0);
  TXTextControl1->setDarkPageBackground(s.number(line::DarkPageBackground) == 1);
  TXTextControl1->setTableGridlines(s.number(line::TableGridLines) == 1);
  // The ruler in the user's unit, not the system's.
  TXRuler1->setMetric(s.number(line::Centimetres) == 1);
  const int viewMode = s.number(line::ViewMode) == 2 ? TextControl::PageView : TextControl::NormalView;
  const int zoom = s.number(line::DefaultZoom) >= 10 ? int(s.number(line::DefaultZoom)) : 100;
  TXTextControl1->setZoomFactor(zoom);
  lblDraftModeZoom->setText(QString::number(zoom));
  lblPageModeZoom->setText(QString::number(s.number(line::PageViewZoom) >= 10 ? s.number(line::PageViewZoom) : zoom));
  TXTextControl1->setViewMode(viewMode);
  lblViewMode->setText(QString::number(viewMode));
  if (s.number(line::TabWidthAsDefault) == 1) {
    const int tab = s.number(line::DefaultTabWidth) > 0 ? int(s.number(line::DefaultTabWidth)) : 567;
    QList<int> tabs;
    for (int i = 1; i <= 14; ++i) tabs.append(i * tab);
    TXTextControl1->setTabPos(tabs);
  }
  TXTextControl1->setDocumentInfo(41, s.text(line::UserName));
  TXTextControl1->installEventFilter(this);
  TXTextControl1->editor()->installEventFilter(this);
  TXTextControl1->editor()->viewport()->installEventFilter(this);
  connect(TXTextControl1, &TextControl::Change, this, [this] {
    DocumentSlot *slot = SlotOf(this);
    if (!slot) return;
    if (slot->Flag2 == -1) {
      slot->Flag2 = 0;
      return;
    }
    if (slot->Altered != -1) {
      slot->Altered = -1;
      if (G().frame) G().frame->ListLoadedDocuments();
    }
    G().ChangedSinceBackup = true;
  });
  addCommands();
  addEditingCommands();
  addStructureCommands();
  addMarkerCommands();
  addKeywordCommands();
  addSharedFormatCommands();
  addMarkerPointCommands();
  addTextArrayBlockCommands();
  addObjectCommands();
  addFileInsertCommands();
  if (documentCommandNames().isEmpty())
    for (auto it = commands_.cbegin(); it != commands_.cend(); ++it) documentCommandNames().insert(it.key());
  connect(TXTextControl1, &TextControl::KeyDown, this, [this](int &key, int &shift) { KeyDown(key, shift); });
  connect(TXTextControl1, &TextControl::KeyPress, this, [this](int &code) { KeyPress(code); });
  connect(TXTextControl1, &TextControl::KeyUp, this, [this](int &key, int &shift) { KeyUp(key, shift); });
  connect(TXTextControl1, &TextControl::MouseDown, this, [this](int button, int shift, int, int) { MouseDown(button, shift); });
  connect(TXTextControl1, &TextControl::FieldClicked, this, [this](int id) { FieldClick(id); });
  // A link read from rich text ("HYPERLINK \l") is no field: a place in
  // this text ("#name") is one of its targets.
  connect(TXTextControl1, &TextControl::LinkClicked, this, [this](const QString &href) {
    if (href.startsWith(QLatin1Char('#'))) GotoTargetNamed(href.mid(1));
  });
  connect(TXTextControl1, &TextControl::FieldEntered, this, [this](int id) { FieldTooltip(id); });
  connect(TXTextControl1, &TextControl::FieldLeft, this, [this](int) { TXTextControl1->editor()->setToolTip(QString()); });
  // A click into a Word comment shows it alone, to be edited and written back.
  frmCurrentComment::follow(TXTextControl1, G().frame ? G().frame->frameWidget() : nullptr);
}

QMdiSubWindow *DocumentWindow::subWindow() const { return qobject_cast<QMdiSubWindow *>(parentWidget()); }

bool DocumentWindow::outlineShown() const { return IsOutline == 1 || frameOutline->isVisible(); }

void DocumentWindow::showDocument() {
  QMdiSubWindow *sub = subWindow();
  if (sub) {
    QMdiArea *area = sub->mdiArea();
    bool alone = !sub->isVisible() && area;
    if (alone)
      for (QMdiSubWindow *other : area->subWindowList())
        if (other != sub && other->isVisible()) alone = false;
    // A first text takes the whole workspace; later ones open as the
    // workspace shows its texts (maximised while the active one is).
    if (alone) sub->showMaximized();
    else sub->show();
    if (QMdiArea *area = sub->mdiArea()) area->setActiveSubWindow(sub);
  }
  show();
  if (FirstActivation == -1) Form_Activate();
  TXTextControl1->setFocus();
}

void DocumentWindow::unloadQuietly() {
  quiet_ = true;
  if (QMdiSubWindow *sub = subWindow()) {
    sub->close();
  } else {
    close();
  }
}

bool DocumentWindow::isMaximisedDocument() const {
  const QMdiSubWindow *sub = subWindow();
  return sub && sub->isMaximized();
}

void DocumentWindow::setMaximisedDocument(bool maximised) {
  if (QMdiSubWindow *sub = subWindow()) maximised ? sub->showMaximized() : sub->showNormal();
}

void DocumentWindow::Form_Activate() {
  if (FirstActivation == -1) {
    LayoutText();
    if (G().settings.number(line::ShowLoadedFiles) == 1 && G().frame) G().frame->ListLoadedDocuments();
    if (G().settings.number(line::BackgroundForAllTexts) == 1) {
      QPalette p = TXTextControl1->editor()->palette();
      p.setColor(QPalette::Base, colourFromValue(long(G().settings.number(line::StandingBackground))));
      TXTextControl1->editor()->setPalette(p);
    }
    if (DocumentSlot *s = SlotOf(this)) s->Altered = 0;
    FirstActivation = 0;
    // A text takes the switch once; then it records changes on its own.
    ApplyTrackChangesState(TXTextControl1);
  }
  TXTextControl1->setRevisionAuthor(RemarkAuthorName());
  ShowCurrentFileName(caption());
}

void DocumentWindow::LayoutText() {
  const int w = width(), h = height();
  const int rulerHeight = TXRuler1->sizeHint().height();
  TXRuler1->setGeometry(0, 0, w, rulerHeight);
  const int top = rulerHeight;
  const int offset = twipsToPixels(std::max(0, lblLeftMarginOffset->text().toInt()));
  const int outlineMargin = twipsToPixels(lblLeftMarginForOutline->text().toInt());
  if (TXTextControl1->viewMode() == TextControl::NormalView) {
    TXRuler2->hide();
    int left = offset;
    if (outlineShown()) {
      frameOutline->setGeometry(0, top, frameOutline->width() > 0 ? frameOutline->width() : w / 4, h - top);
      imgSplitV->setGeometry(frameOutline->width(), top, 6, h - top);
      left = frameOutline->width() + std::max(6, outlineMargin) + offset;
    }
    TXTextControl1->setGeometry(left, top, std::max(20, w - left), h - top);
  } else {
    TXRuler2->show();
    TXRuler2->setGeometry(0, top, TXRuler2->width(), h - top);
    const int left = TXRuler2->width() + twipsToPixels(100);
    TXTextControl1->setGeometry(left, top, std::max(20, w - left), h - top);
  }
}

void DocumentWindow::ShiftLeftMargin(int direction) {
  ScribeSettings &s = G().settings;
  qint64 offset = s.number(line::TextLeftOffset);
  // Never past the window's left edge: that would hide the start of every
  // line, and the setting takes it into every text opened later.
  if (direction == 0) offset = std::max<qint64>(0, offset - 300);
  if (direction == 1) offset += 300;
  s.set(line::TextLeftOffset, offset);
  lblLeftMarginOffset->setText(QString::number(offset));
  LayoutText();
}

void DocumentWindow::ToggleViewMode() {
  TextControl *tx = TXTextControl1;
  tx->setDarkPageBackground(G().settings.number(line::DarkPageBackground) == 1);
  if (tx->viewMode() == TextControl::NormalView) {
    lblDraftModeZoom->setText(QString::number(tx->zoomFactor()));
    tx->setViewMode(TextControl::PageView);
    tx->setZoomFactor(lblPageModeZoom->text().toInt() >= 10 ? lblPageModeZoom->text().toInt() : tx->zoomFactor());
    lblViewMode->setText(QStringLiteral("2"));
    G().settings.set(line::ViewMode, 2);
    // The outline goes in page view; its selected node is remembered so
    // that back in draft view it comes again at that node.
    outlineNodeToReselect_ = -1;
    if (IsOutline == 1 && !frameOutline->isHidden()) {
      const QList<QTreeWidgetItem *> items = treeOutlineText->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive);
      outlineNodeToReselect_ = std::max(0, int(items.indexOf(treeOutlineText->currentItem())));
    }
    frameOutline->hide();
    imgSplitV->hide();
    IsOutline = 0;
  } else if (tx->viewMode() == TextControl::PageView) {
    lblPageModeZoom->setText(QString::number(tx->zoomFactor()));
    tx->setViewMode(TextControl::NormalView);
    tx->setZoomFactor(lblDraftModeZoom->text().toInt() >= 10 ? lblDraftModeZoom->text().toInt() : tx->zoomFactor());
    lblViewMode->setText(QStringLiteral("0"));
    G().settings.set(line::ViewMode, 0);
    if (outlineNodeToReselect_ >= 0) {
      const int node = outlineNodeToReselect_;
      outlineNodeToReselect_ = -1;
      MakeOutline();
      const QList<QTreeWidgetItem *> items = treeOutlineText->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive);
      if (IsOutline == 1 && node < items.size()) {
        treeOutlineText->setCurrentItem(items[node]);
        treeOutlineText->scrollToItem(items[node]);
        GotoOutlineNode();
      }
    }
  }
  LayoutText();
  if (DocumentSlot *s = SlotOf(this)) s->PageCount = -1;
  UpdatePageCountField(Tag);
  tx->setFocus();
}

void DocumentWindow::ToggleScreenSize() {
  QWidget *main = G().frame ? G().frame->frameWidget() : nullptr;
  if (!main) return;
  main->isMaximized() ? main->showNormal() : main->showMaximized();
}

void DocumentWindow::CentreTextColumn() {
  TextControl *tx = TXTextControl1;
  if (tx->viewMode() != TextControl::NormalView) return;
  Host::current().setValue(QStringLiteral("PageUnits"), G().MeasureUnit == 2 ? 2 : 1);
  const int column = DlgString2Twips(Twips2DlgString(tx->pageWidth() - tx->pageMarginL() - tx->pageMarginR()));
  double offset = (pixelsToTwips(width()) - column) / 2.0;
  const int zoom = tx->zoomFactor();
  if (zoom > 100) offset -= offset / 100 * (zoom - 100) / 2.75;
  if (zoom < 100) offset += offset / 100 * (100 - zoom) / 2.75;
  // A column wider than the window starts at its left edge, never before it.
  const int twips = std::max(0, int(std::lround(offset)));
  G().settings.set(line::TextLeftOffset, twips);
  lblLeftMarginOffset->setText(QString::number(twips));
  LayoutText();
  FocusActiveText();
}

void DocumentWindow::NowShowFileInfo() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("ChosenDocumentSlot"), -1);
  ShowFileInfo(caption(), TXTextControl1);
  const int chosen = h.value(QStringLiteral("ChosenDocumentSlot"), -1).toInt();
  DocumentWindowBase *other = chosen >= 0 ? DocumentInSlot(chosen) : nullptr;
  if (other && other != this) {
    other->showDocument();
  } else {
    QApplication::processEvents();
    TXTextControl1->setFocus();
  }
  G().TextLength = TXTextControl1->textLength();
  G().PreviousTextSize = G().TextLength;
}

void DocumentWindow::Timer1_Timer() { AdvanceBackupMinute(); }

bool DocumentWindow::QueryUnload() {
  Global &g = G();
  if (g.RedundantCopy == 1 || quiet_) return true;
  changesDropped = false;
  // A comment altered in its own window or in the comments window goes
  // back first, or is kept.
  if (!frmCurrentComment::closeForText(TXTextControl1) || !frmCommentInline::closeForText(TXTextControl1)) {
    g.ExitInProgress = 0;
    return false;
  }
  DocumentSlot *slot = SlotOf(this);
  // The changes are given up only once nothing else keeps the text open.
  bool dropChanges = false;
  if (slot && slot->Altered != 0 && !caption().trimmed().isEmpty() && !TXTextControl1->text().trimmed().isEmpty()) {
    Host &h = Host::current();
    h.setValue(QStringLiteral("CloseFilePath"), caption());
    h.setValue(QStringLiteral("CloseFileDecision"), closedecision::Cancel);
    showDocument();
    frmMyMsgBox::showModal(G().frame ? G().frame->frameWidget() : nullptr);
    const int decision = effectiveCloseDecision(h.value(QStringLiteral("CloseFileDecision")).toInt(), caption());
    bool keep = false;
    if (decision == closedecision::DirectSave) {
      keep = !SaveDocument(caption(), Tag);
    } else if (decision == closedecision::Save) {
      const QString name = SaveAsName();
      // A PDF or workbook written under the name is a copy only: the text
      // is still to be saved and its window stays.
      keep = name.isEmpty() || !SaveDocument(name, Tag) || slot->Altered != 0;
    } else if (decision == closedecision::NoSave || decision == closedecision::DraftSaved) {
      dropChanges = true;
    } else {
      keep = true;
    }
    if (keep) {
      // A cancelled or failed save keeps the text and the program open.
      g.ExitInProgress = 0;
      FocusActiveText();
      return false;
    }
  }
  // The comment file window acts on whichever text is active: it goes
  // with this one, or, when it keeps itself open, keeps the text open.
  if (frmCommentFile *comments = frmCommentFile::loaded(); comments && !comments->close()) {
    g.ExitInProgress = 0;
    return false;
  }
  if (dropChanges) {
    slot->Altered = 0;
    changesDropped = true;
  }
  g.recent.update(caption(), TXTextControl1->selStart());
  g.settings.set(line::DefaultZoom, TXTextControl1->zoomFactor());
  return true;
}

bool DocumentWindow::Unload() {
  Global &g = G();
  if (g.RedundantCopy == 1) return true;
  if (!quiet_ && g.settings.numberText(line::ConfirmExit) == 1 && !TXTextControl1->text().isEmpty() && g.ExitInProgress == 1) {
    Host &h = Host::current();
    h.DialogResult = 0;
    h.setValue(QStringLiteral("ExitFilePath"), caption());
    showDocument();
    // The question shows no icon: a window without one of its own would
    // take the program's.
    frmDoExit::showModal(QString::fromLatin1(kProgramTitle), G().frame ? G().frame->frameWidget() : nullptr, nullptr,
                         [](frmDoExit &box) {
                           QPixmap none(16, 16);
                           none.fill(Qt::transparent);
                           box.setWindowIcon(QIcon(none));
                         });
    if (h.DialogResult != 1) {
      g.ExitInProgress = 0;
      return false;
    }
  }
  if (!quiet_ && g.settings.number(line::DeleteBackupsAtExit) == 1) DeleteTimedBackupsOfSlot(Tag, 0);
  if (DocumentSlot *s = SlotOf(this)) s->Free = -1;
  closing = true;
  return true;
}

void DocumentWindow::closeEvent(QCloseEvent *event) {
  if (!closing && (!QueryUnload() || !Unload())) {
    event->ignore();
    return;
  }
  closing = true;
  Timer1->stop();
  event->accept();
  QTimer::singleShot(0, [] {
    if (G().frame) G().frame->ListLoadedDocuments();
  });
}

void DocumentWindow::resizeEvent(QResizeEvent *event) {
  DocumentWindowBase::resizeEvent(event);
  if (DialogStatus() != 99) LayoutText();
}

void DocumentWindow::focusInEvent(QFocusEvent *event) {
  DocumentWindowBase::focusInEvent(event);
  TXTextControl1->setFocus();
}

bool DocumentWindow::eventFilter(QObject *watched, QEvent *event) {
  // The right button's menus are the window's own (MouseDown): the text
  // component's standard menu would open over them.
  if (event->type() == QEvent::ContextMenu &&
      (watched == TXTextControl1->editor() || watched == TXTextControl1->editor()->viewport()))
    return true;
  if (watched == imgSplitV && event->type() == QEvent::MouseMove) {
    // Dragged with the left button: the outline as wide as the pointer is
    // far from the window's left edge, at least 40 pixels from either edge.
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->buttons() & Qt::LeftButton) {
      const int x = mapFromGlobal(mouse->globalPosition().toPoint()).x();
      if (x >= kOutlineEdgeRoom && x <= width() - kOutlineEdgeRoom) {
        frameOutline->resize(x, frameOutline->height());
        G().settings.set(line::OutlineSplitter, x);
        LayoutText();
      }
    }
    return true;
  }
  if (watched == treeOutlineText || watched == treeOutlineText->viewport()) {
    if (event->type() == QEvent::KeyPress) {
      const KeyCode key = keyCodeOf(*static_cast<QKeyEvent *>(event));
      return OutlineKey(key.key, key.shift) || DocumentWindowBase::eventFilter(watched, event);
    }
    if (event->type() == QEvent::ShortcutOverride) {
      const KeyCode key = keyCodeOf(*static_cast<QKeyEvent *>(event));
      const bool own = (key.key == 'G' && (key.shift == 2 || key.shift == 3)) ||
                       (key.shift == 4 && (key.key == vk::F3 || key.key == vk::F7)) || (key.key == vk::F12 && key.shift == 0);
      if (own) {
        event->accept();
        return true;
      }
    }
    // The right button makes the outline anew.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
      MakeOutline();
      return true;
    }
    return DocumentWindowBase::eventFilter(watched, event);
  }
  if (event->type() == QEvent::FocusIn) G().TextHasFocus = true;
  if (event->type() == QEvent::FocusOut) G().TextHasFocus = false;
  // The window's own keys come to the text before any menu shortcut.
  if (event->type() == QEvent::ShortcutOverride) {
    const KeyCode key = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if (handlesKey(key.key, key.shift)) {
      event->accept();
      return true;
    }
  }
  return DocumentWindowBase::eventFilter(watched, event);
}

void ListFolderAndOpenTheChosenFile(const QString &folder) {
  ShowDirectoryLister(1, QFileInfo(folder).isDir() ? folder : QDir::currentPath());
  const QString edit = Host::current().value(QStringLiteral("EditFileRequest")).toString();
  Host::current().setValue(QStringLiteral("EditFileRequest"), QString());
  if (!edit.isEmpty() && QFileInfo(edit).isFile()) {
    LoadTextFiles(edit);
    G().recent.add(edit, 0);
  }
  FocusActiveText();
}

void DocumentWindow::addCommands() {
  auto &c = commands_;
  c[QStringLiteral("mnuFile_Open_Clack")] = [] { LoadTextFiles(QString()); };
  c[QStringLiteral("mnuInsert_SmallStrings_Clack")] = [this] {
    frmSmallStrings::showModal(this);
    FocusActiveText();
  };
  c[QStringLiteral("mnuView_TextDb_Clack")] = [this] { frmTxtDb::Show(window()); };
  c[QStringLiteral("mnuFile_OpenInSameDir_Clack")] = [this] { OpenInSameFolder(this); };
  c[QStringLiteral("mnuFile_FavouriteLocations_Clack")] = [] { OpenFromFavouriteLocations(); };
  c[QStringLiteral("mnuFile_New_Clack")] = [] { NewUntitledDocument(); };
  c[QStringLiteral("mnuFile_AreLoaded_Clack")] = [] {
    ChooseLoadedText();
    FocusActiveText();
  };
  c[QStringLiteral("mnuFile_Save_Clack")] = [this] {
    if (caption().contains(kUntitledBase)) {
      run(QStringLiteral("AppendToBucketFile"));
      return;
    }
    SaveActiveText();
    if (DialogStatus() == 1) {
      if (G().settings.number(line::FileInfoAfterSave) == 1) NowShowFileInfo();
      else PauseSeconds(0.5);
    }
    SetDialogStatus(0);
    QApplication::processEvents();
    TXTextControl1->setFocus();
  };
  c[QStringLiteral("mnuFile_SaveAs_Clack")] = [this] { saveAsCommand(); };
  c[QStringLiteral("mnuFile_SaveAll_Clack")] = [] {
    if (SaveAllAltered()) {
      const Global &g = G();
      frmSavedAlteredFiles::showModal({g.SavedNames, g.SavedFolders, g.UnalteredNames, g.UnalteredFolders,
                                       g.FailedNames, g.FailedFolders, g.FailedReasons},
                                      g.frame ? g.frame->frameWidget() : nullptr, savedFilesExtras());
    }
    if (G().frame) G().frame->ListLoadedDocuments();
    FocusActiveText();
  };
  c[QStringLiteral("mnuFile_Properties_Clack")] = [this] {
    ShowScribeDocumentProperties(window());
    FocusActiveText();
  };
  c[QStringLiteral("mnuFile_QuickCopy_Clack")] = [this] {
    frmCopyOntheFly::showModal(window());
    FocusActiveText();
  };
  c[QStringLiteral("mnuSavingOptions_Clack")] = [this] {
    frmSavingOptions::showModal(window());
    FocusActiveText();
  };
  c[QStringLiteral("mnuFile_Info_Clack")] = [this] {
    G().FileInfoAsked = true;
    NowShowFileInfo();
    G().FileInfoAsked = false;
  };
  c[QStringLiteral("mnuMisc_DirList_Clack")] = [this] {
    const QString cap = caption();
    ListFolderAndOpenTheChosenFile(cap.left(cap.lastIndexOf(QLatin1Char('/')) + 1));
  };
  c[QStringLiteral("mnuFile_AddToTopicalList_Clack")] = [this] {
    ShowTopicalList(window(), {caption()});
    FocusActiveText();
  };
  c[QStringLiteral("mnuFile_Drafts_Clack")] = [] {
    SetDialogStatus(0);
    Host::current().showDraftsWindow();
  };
  c[QStringLiteral("NowShowFileInfo")] = [this] { NowShowFileInfo(); };
  c[QStringLiteral("ToggleScreenSize")] = [this] { ToggleScreenSize(); };
  // An image file at the caret, asked for with the program's tree picker.
  c[QStringLiteral("mnuInsert_ImageAtCaretPosition_Clack")] = [this] {
    if (!AnyTextLoaded()) return;
    setTextWindowPicker([this](const TextWindowPick &pick) -> std::optional<QString> {
      const QString chosen = PickFileFromTree(window(), pick.title, pick.pattern,
                                              pick.startFolder.isEmpty() ? pick.proposed : pick.startFolder + QLatin1Char('/'),
                                              pick.save);
      return chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen);
    });
    InsertImageFromFile(true, *TXTextControl1, 0, 0);
    setTextWindowPicker({});
    FocusActiveText();
  };
}

void DocumentWindow::saveAsCommand() {
  SaveActiveTextAs();
  if (G().settings.number(line::FileInfoAfterSave) == 1 && !G().LastSavedName.isEmpty() && DialogStatus() != 0)
    NowShowFileInfo();
  SetDialogStatus(0);
  TXTextControl1->setFocus();
}

// Before any window was made every name counts as one: a command that
// needs a text then does nothing rather than calling itself missing.
bool DocumentWindow::isDocumentCommand(const QString &command) {
  return documentCommandNames().isEmpty() || documentCommandNames().contains(command);
}

bool DocumentWindow::isTextCommand(const QString &command) {
  // The names are known once a text window was made; before the first
  // text a window that is never shown tells them.
  if (documentCommandNames().isEmpty()) DocumentWindow names;
  return documentCommandNames().contains(command);
}

bool DocumentWindow::run(const QString &command) {
  const auto it = commands_.constFind(command);
  if (it == commands_.constEnd()) return false;
  it.value()();
  return true;
}

QStringList DocumentWindow::commandNames() const { return commands_.keys(); }

}  // namespace vh::scribe
