#pragma once

#include "engine/core/Handle.h"

namespace Vandrel::Managers {

class MainManager;

// One reward of currency on its way to the wallet, shared by the steps of the effect that
// shows it. It is settled exactly once: credited (CurrencyEarned is raised) or passed on to
// another effect that credits it itself.
class CurrencyReward {
 public:
  // A reward of `amount` of currency `currencyId`, for the hub that runs now.
  CurrencyReward(int amount, int currencyId);

  // Raises CurrencyEarned for the reward unless it is settled; settles it. A reward whose
  // hub is gone (the game is shutting down) is settled without a raise.
  void Credit();
  // Settles the reward without a raise: the effect it was handed to credits it.
  void PassOn();

  // Whether it has been credited or passed on.
  bool settled() const { return settled_; }
  int amount() const { return amount_; }
  int currencyId() const { return currencyId_; }

 private:
  int amount_;
  int currencyId_;
  bool settled_ = false;
  engine::Handle<MainManager> hub_;
};

}  // namespace Vandrel::Managers
