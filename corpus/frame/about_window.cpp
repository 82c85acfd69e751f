#include "corpus/frame/about_window.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "common/platform/system/object_names.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {

const QString kHomePage = QStringLiteral("https://www.varnholt.example/");
const QString kEmail = QStringLiteral("authors@varnholt.example");

QLabel *linkLabel(const char *name, const QString &text, QWidget *parent) {
  auto *label = objectNamed(new QLabel(QStringLiteral("<a href=\"#\">") + text.toHtmlEscaped() + QStringLiteral("</a>"),
                                       parent),
                            name);
  label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  return label;
}

}  // namespace

frmAboutDlg::frmAboutDlg(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAboutDlg"));
  setWindowTitle(QStringLiteral("About Varnholt"));
  auto *icon = new QLabel(this);
  icon->setPixmap(windowIcon().pixmap(48, 48));
  auto *text = new QVBoxLayout;
  text->addWidget(new QLabel(QStringLiteral("Varnholt displays the files of a corpus as a "), this));
  text->addWidget(new QLabel(QStringLiteral("tree structure and allows browsing and searching"), this));
  text->addSpacing(12);
  text->addWidget(objectNamed(new QLabel(QStringLiteral("Version VH 2025, Build 2.0"), this), "lblVersion"));
  cmdAuthor = objectNamed(new QPushButton(QStringLiteral("The &author"), this), "cmdAuthor");
  cmdReleaseNotes = objectNamed(new QPushButton(QStringLiteral("&Release notes"), this), "cmdReleaseNotes");
  cmdOK = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOK");
  cmdOK->setDefault(true);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdAuthor);
  buttons->addWidget(cmdReleaseNotes);
  buttons->addStretch(1);
  buttons->addWidget(cmdOK);
  auto *top = new QHBoxLayout;
  top->addWidget(icon, 0, Qt::AlignTop);
  top->addLayout(text, 1);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);
  connect(cmdAuthor, &QPushButton::clicked, this, [this] { frmWhoAmI::showModal(this); });
  connect(cmdReleaseNotes, &QPushButton::clicked, this,
          [] { showProgramPage(contextHelpPage(), kReleaseNotesAnchor); });
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  SharedWindowKeys::install(this);
}

void frmAboutDlg::showModal(QWidget *parent) {
  frmAboutDlg window(parent);
  runModal(window);
}

frmWhoAmI::frmWhoAmI(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmWhoAmI"));
  setWindowTitle(QStringLiteral("About the author of the Varnholt suite ..."));
  auto *grid = new QGridLayout;
  auto *name = new QLabel(QStringLiteral("The Varnholt developers"), this);
  QFont bold = name->font();
  bold.setBold(true);
  name->setFont(bold);
  grid->addWidget(name, 0, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Tools for people who work with text corpora"), this), 1, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Homepage (click to load):"), this), 2, 0);
  lblHomePage = linkLabel("lblHomePage", kHomePage, this);
  grid->addWidget(lblHomePage, 2, 1);
  grid->addWidget(new QLabel(QStringLiteral("Email:"), this), 3, 0);
  lblEmail = linkLabel("lblEmail", kEmail, this);
  grid->addWidget(lblEmail, 3, 1);
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(cmdClose, 0, Qt::AlignRight);
  connect(lblHomePage, &QLabel::linkActivated, this, &frmWhoAmI::OpenHomePage);
  connect(lblEmail, &QLabel::linkActivated, this, &frmWhoAmI::WriteMail);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  SharedWindowKeys::install(this);
}

void frmWhoAmI::showModal(QWidget *parent) {
  frmWhoAmI window(parent);
  runModal(window);
}

void frmWhoAmI::OpenHomePage() { showProgramPage(kHomePage); }

void frmWhoAmI::WriteMail() { QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + kEmail)); }

void installAboutWiring(CorpusMainWindow &window) {
  QPointer<CorpusMainWindow> guard(&window);
  CorpusCommands::shared().provide(QStringLiteral("About"), [guard] {
    if (guard) frmAboutDlg::showModal(guard);
  });
  // The help tips' "&Website" and the Internet menu's "&Varnholt website":
  // the program's home page in its browser.
  for (const QString &command : {QStringLiteral("Website"), QStringLiteral("VarnholtWebsite")})
    CorpusCommands::shared().provide(command, [] { showProgramPage(kHomePage); });
}

}  // namespace vh::corpus
