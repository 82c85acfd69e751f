#include "corpus/frame/faq_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QShowEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTime>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {

namespace faqline {
inline constexpr int File = 492, Left = 494, Top = 495, Width = 496, Height = 497, Splitter = 498, FindText = 499;
}

}  // namespace

QList<FaqHeading> faqHeadings(const QString &text) {
  QList<FaqHeading> out;
  qsizetype from = 0;
  while (true) {
    const qsizetype p = text.indexOf(QChar(0x00A7), from);
    if (p < 0) break;
    qsizetype end = p;
    while (end < text.size() && text[end] != QLatin1Char('\n') && text[end] != QLatin1Char('\r') &&
           text[end] != QChar::ParagraphSeparator)
      ++end;
    FaqHeading h;
    h.position = int(p);
    const QChar digit = p + 1 < text.size() ? text[p + 1] : QChar();
    if (digit >= QLatin1Char('1') && digit <= QLatin1Char('4')) {
      h.level = digit.digitValue();
      h.text = text.mid(p + 2, end - p - 2);
    } else {
      h.text = text.mid(p + 1, end - p - 1);
    }
    for (qsizetype k = out.size() - 1; k >= 0; --k)
      if (out[k].level < h.level) {
        h.parent = int(k);
        break;
      }
    out.push_back(h);
    from = end + 1;
  }
  return out;
}

frmFAQs::frmFAQs(CorpusSettings &settings, QWidget *parent) : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmFAQs"));
  setWindowTitle(QStringLiteral("Frequently asked questions"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  menuBar = objectNamed(new QMenuBar(this), "mnuBar");
  menuBar->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
  menuBar->addAction(QStringLiteral("&Centre screen"), this, &frmFAQs::CentreOnScreen);
  menuBar->addAction(QStringLiteral("&Reset division"), this, &frmFAQs::ResetDivision);
  menuBar->addAction(QStringLiteral("&Info"), this, &frmFAQs::ShowInfo);
  menuBar->addAction(QStringLiteral("&Find"), this, &frmFAQs::Find);
  treeEntries = objectNamed(new QTreeWidget(this), "treeEntries");
  treeEntries->setHeaderHidden(true);
  rtfTextBox = objectNamed(new TextControl(this), "rtfTextBox");
  // A find is selected while the focus goes back to the find box: it must
  // stay in sight there.
  rtfTextBox->setHideSelection(false);
  imgSplitH = objectNamed(new QSplitter(Qt::Vertical, this), "imgSplitH");
  imgSplitH->addWidget(treeEntries);
  imgSplitH->addWidget(rtfTextBox);
  FindString = objectNamed(new QLineEdit(this), "FindString");
  auto button = [this](const char *name, const char *caption) {
    auto *b = objectNamed(new QPushButton(QString::fromUtf8(caption), this), name);
    b->setAutoDefault(false);
    return b;
  };
  cmdFind = button("cmdFind", "Find");
  cmdCentreOnScreen = button("cmdCentreOnScreen", "Centre");
  cmdResetSplitter = button("cmdResetSplitter", "Reset division");
  cmdExit = button("cmdExit", "Exit");
  auto *row = new QHBoxLayout;
  row->addWidget(FindString, 1);
  for (QPushButton *b : {cmdFind, cmdCentreOnScreen, cmdResetSplitter, cmdExit}) row->addWidget(b);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addWidget(imgSplitH, 1);
  layout->addLayout(row);
  connect(cmdFind, &QPushButton::clicked, this, &frmFAQs::Find);
  connect(FindString, &QLineEdit::returnPressed, this, [this] {
    if (!headings.isEmpty()) Find();
  });
  FindString->installEventFilter(this);
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdCentreOnScreen, &QPushButton::clicked, this, &frmFAQs::CentreOnScreen);
  connect(cmdResetSplitter, &QPushButton::clicked, this, &frmFAQs::ResetDivision);
  connect(treeEntries, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem *item) { SelectHeading(item->data(0, Qt::UserRole).toInt()); });
  setMinimumSize(std::min(twipsToPixels(9360), 1200), std::min(twipsToPixels(7000), 640));
  resize(twipsToPixels(9360), twipsToPixels(7000));
  restoreWindowPlacement(this,
                         TwipsRect{int(settings_.number(faqline::Left)), int(settings_.number(faqline::Top)),
                                   int(settings_.number(faqline::Width)), int(settings_.number(faqline::Height))},
                         parent);
  FindString->setText(settings_.text(faqline::FindText));
  SharedWindowKeys::install(this);
  file_ = settings_.text(faqline::File);
  if (file_.isEmpty() || !QFileInfo(file_).isFile()) {
    ShowCannotLocate(file_);
    return;
  }
  BuildHeadingTree();
}

void frmFAQs::showModal(CorpusSettings &settings, QWidget *parent) {
  frmFAQs window(settings, parent);
  runModal(window);
}

void frmFAQs::BuildHeadingTree() {
  treeEntries->clear();
  headings.clear();
  const bool rtf = file_.endsWith(QStringLiteral("RTF"), Qt::CaseInsensitive);
  if (!rtfTextBox->load(file_, rtf ? textformat::Rtf : textformat::Plain)) return;
  SearchStart = 0;
  headings = faqHeadings(rtfTextBox->text());
  if (headings.isEmpty()) {
    QApplication::beep();
    msgBox(QStringLiteral("No markers in text!"), mb::OkOnly | mb::Exclamation);
    return;
  }
  QList<QTreeWidgetItem *> nodes;
  for (int i = 0; i < headings.size(); ++i) {
    const FaqHeading &h = headings[i];
    auto *node = h.parent < 0 ? new QTreeWidgetItem(treeEntries) : new QTreeWidgetItem(nodes[h.parent]);
    node->setText(0, h.text);
    node->setData(0, Qt::UserRole, i);
    nodes << node;
  }
  treeEntries->expandAll();
  treeEntries->setCurrentItem(nodes.first());
  setWindowTitle(QStringLiteral("Viewing: ") + file_);
  SelectHeading(0);
}

void frmFAQs::SelectHeading(int index) {
  if (index < 0 || index >= headings.size()) return;
  const FaqHeading &h = headings[index];
  rtfTextBox->setSelStart(h.position);
  rtfTextBox->setSelLength(int(h.text.size()) + (h.level >= 1 && h.text.size() + h.position + 2 <= rtfTextBox->textLength() ? 2 : 1));
  rtfTextBox->setFocus();
}

bool frmFAQs::Find() {
  const QString what = FindString->text();
  if (what.isEmpty()) return false;
  const int q = int(rtfTextBox->text().indexOf(what, SearchStart, Qt::CaseInsensitive));
  if (q < 0) {
    QApplication::beep();
    msgBox(QStringLiteral("No (further) find for :  \r\n\r\n\"") + what + QLatin1Char('"'), mb::OkOnly | mb::Exclamation);
    return false;
  }
  rtfTextBox->setSelStart(q);
  rtfTextBox->setSelLength(int(what.size()));
  SearchStart = q + int(what.size());
  FindString->setFocus();
  return true;
}

bool frmFAQs::eventFilter(QObject *watched, QEvent *event) {
  // Ctrl+F in the find box goes on to the next find without leaving it.
  if (watched == FindString && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_F && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
      if (event->type() == QEvent::ShortcutOverride)
        event->accept();
      else
        Find();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmFAQs::ShowInfo() {
  const QFileInfo info(file_);
  msgBox(QStringList{QStringLiteral("Name   ") + info.fileName(),
                     QStringLiteral("Archived   ") + QLocale().toString(info.lastModified(), QLocale::ShortFormat),
                     QStringLiteral("File size   ") + formatCount(double(info.size()), QStringLiteral("###,###,###")),
                     QStringLiteral("Folder   ") + QDir::toNativeSeparators(QDir::currentPath()),
                     QStringLiteral("Time   ") + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")),
                     QStringLiteral("Date   ") + formatDate(QDate::currentDate(), QStringLiteral("dddd, mmm d yyyy"))}
             .join(QStringLiteral("\r\n")),
         mb::OkOnly | mb::Information);
}

void frmFAQs::CentreOnScreen() {
  QWidget *main = parentWidget() ? parentWidget()->window() : nullptr;
  if (isMaximized()) showNormal();
  if (!main) return;
  setGeometry(centredShare(main->geometry(), 95));
}

void frmFAQs::ResetDivision() {
  const int total = imgSplitH->height();
  imgSplitH->setSizes({total / 2, total - total / 2});
}

void frmFAQs::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (arranged_) return;
  arranged_ = true;
  // The division kept is the tree's height: it is given once the window's
  // layout has sized the splitter, else the splitter shares out a height it
  // does not have yet and the tree shrinks a little at every opening.
  const int splitter = int(settings_.number(faqline::Splitter));
  if (splitter <= 40) return;
  layout()->activate();
  const QList<int> sizes = imgSplitH->sizes();
  const int total = sizes.value(0) + sizes.value(1);
  if (total > splitter + 40) imgSplitH->setSizes({splitter, total - splitter});
}

void frmFAQs::closeEvent(QCloseEvent *event) {
  settings_.set(faqline::FindText, FindString->text());
  settings_.set(faqline::Splitter, imgSplitH->sizes().value(0));
  const TwipsRect place = placementOf(this);
  settings_.set(faqline::Left, place.left);
  settings_.set(faqline::Top, place.top);
  settings_.set(faqline::Width, place.width);
  settings_.set(faqline::Height, place.height);
  QDialog::closeEvent(event);
}

void installFaqWiring(CorpusMainWindow &window) {
  QPointer<CorpusMainWindow> guard(&window);
  CorpusCommands::shared().provide(QStringLiteral("Faq"), [guard] {
    if (guard) frmFAQs::showModal(guard->settings, guard);
  });
}

}  // namespace vh::corpus
