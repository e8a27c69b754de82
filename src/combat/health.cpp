#include "src/combat/health.h"

// The name shown over a character belongs to the health subsystem; until it is built these
// services are neutral.
void health::setAllyNewNameIngame(const std::string& newName) {}
void health::setEnemyNewNameIngame(const std::string& newName) {}
void health::updateNameWithAlly() {}
void health::updateNameWithEnemy() {}
