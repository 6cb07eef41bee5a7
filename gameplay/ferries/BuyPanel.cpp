#include "gameplay/ferries/BuyPanel.h"

void BuyPanel::OnEnable() {}

void BuyPanel::Unlock() {}
