#include "corpus/search/search_menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

QMenu *addSearchMenu(QMenuBar *bar, QObject *context, const QString &title, const char *menuName,
                     const QList<SearchMenuItem> &items, QList<QAction *> &added) {
  QMenu *menu = bar->addMenu(title);
  menu->setObjectName(QLatin1String(menuName));
  for (const SearchMenuItem &item : items) {
    QAction *a = menu->addAction(item.caption);
    a->setObjectName(QLatin1String(item.name));
    if (*item.shortcut)
      a->setShortcut(QKeySequence::fromString(QLatin1String(item.shortcut), QKeySequence::PortableText));
    QObject::connect(a, &QAction::triggered, context, item.run);
    added << a;
  }
  return menu;
}

QList<SearchMenuItem> suiteProgramItems(const QString &calculationCaption) {
  return {{"mnuTextTool", QStringLiteral("Load external &text tool"), "Ctrl+J", programCommand("RunTextEditor")},
          {"mnuWordProcessor", QStringLiteral("Load &word processor"), "Ctrl+K", programCommand("RunWordProcessor")},
          {"mnuClipboardViewer", QStringLiteral("Clipboard &viewer"), "Ctrl+F2", programCommand("RunClipboardViewer")},
          {"mnuFileManager", QStringLiteral("Load file &manager"), "Ctrl+M", programCommand("RunFileManager")},
          {"mnuExplorer", QStringLiteral("Windows E&xplorer"), "Ctrl+Shift+F9", programCommand("ExploreCorpusFolder")},
          {"mnuYourProgram", QStringLiteral("&Your program"), "F9", programCommand("SetMyProgram")},
          {"mnuCalcOptions", calculationCaption, "", programCommand("CalculationOptions")},
          {"mnuCalculator", QStringLiteral("R&un calculator"), "Ctrl+F8", programCommand("RunCalculator")}};
}

std::function<void()> programCommand(const char *id) {
  return [id] { CorpusCommands::shared().run(QString::fromLatin1(id)); };
}

void centreWindowOn(QWidget *window, QWidget *on) {
  if (window->isMaximized()) window->showNormal();
  if (!on) return;
  centreWindowOn(window, on->frameGeometry());
}

void centreWindowOn(QWidget *window, const QRect &r) {
  if (window->isMaximized()) window->showNormal();
  window->resize(qRound(r.width() * 0.95), qRound(r.height() * 0.95));
  window->move(r.x() + (r.width() - window->width()) / 2, r.y() + (r.height() - window->height()) / 2);
}

bool searchWindowKey(QDialog *window, const QKeyEvent &event, bool withInternalEditor) {
  const KeyCode code = keyCodeOf(event);
  if (code.key == vk::Escape && code.shift == 0) {
    window->reject();
    return true;
  }
  return handleSharedWindowKey(window, code, withInternalEditor);
}

}  // namespace vh::corpus
