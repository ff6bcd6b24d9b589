#pragma once

class QMenu;

// Help > Language: one item per language, the running one checked. A choice is kept in the settings and
// used from the next start, which the tool says in the chosen language.
void addLanguageMenu(QMenu* helpMenu);
