#pragma once
// The word processor's spell check: the shared parameters window (with
// "Start from cursor position"), the check window and the statistics, on
// the active text.

#include <QWidget>

#include "common/format_dialogs/spell_check_windows.h"

namespace vh::scribe {

using vh::frmSpellCheck;
using vh::frmSpellCheckStats;
using vh::frmStartSpellCheck;
using vh::SpellCheckStatistics;

// "&Spell checker": the parameters, then the check of the chosen range
// of the active text, then what it found; the text is marked altered when
// a word was replaced.
void RunSpellCheck(QWidget *parent);

}  // namespace vh::scribe
