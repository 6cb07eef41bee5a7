/*
 * Loads the game's authored pool declarations and checks that they fit the code that uses them.
 * The constructor swaps the fixture's empty declarations for the loaded asset, and each test then
 * calls Start so that the pools are built from it. The tests cover the order and names of the
 * declarations, the components and children on the effect templates, and the full show-and-return
 * cycle of the emoji.
 */
#include <gtest/gtest.h>

#include <string>

#include "PoolFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/CurrencyDropElementController.h"
#include "framework/ui/CurrencyDropText.h"

namespace Vandrel::Testing {
namespace {

using engine::GameObject;
using Managers::Pool::PoolElement;

// The game's pools as authored in content/data/Pooling.asset.json.
class PoolContentTest : public PoolFixture {
 protected:
  PoolContentTest() : PoolFixture(FERRYPORT_CONTENT_DIR) {
    authored = engine::Assets::Load<Managers::Pool::ScriptablePooling>("data/Pooling.asset.json");
    pools->poolingData = authored;
  }
  Managers::Pool::ScriptablePooling* authored = nullptr;
};

TEST_F(PoolContentTest, NineDeclarationsInPoolIdOrderNamedAfterTheirMembers) {
  ASSERT_NE(authored, nullptr);
  // The loops below index both lists by the same i, so a size mismatch has to stop the test here.
  ASSERT_EQ(authored->poolObjects.size(), kPoolIdNames.size());
  for (size_t i = 0; i < kPoolIdNames.size(); ++i) {
    const Managers::Pool::PoolObject& declaration = authored->poolObjects[i];
    SCOPED_TRACE(declaration.poolName);
    EXPECT_EQ(declaration.poolName, kPoolIdNames[i]);
    EXPECT_GT(declaration.objectCount, 0);
    EXPECT_TRUE(declaration.goBackOnDisable);
    ASSERT_TRUE(declaration.objectPrefab);
  }
  Start();
  for (size_t i = 0; i < kPoolIdNames.size(); ++i) {
    const auto id = static_cast<PoolID>(i);
    // Counted before the request below, which takes one object out of the queue.
    EXPECT_EQ(pools->QueuedCount(id), authored->poolObjects[i].objectCount) << kPoolIdNames[i];
    GameObject* object = pools->GetGameObjectById(id);
    ASSERT_NE(object, nullptr);
    EXPECT_NE(object->GetComponent<PoolElement>(), nullptr);
  }
}

TEST_F(PoolContentTest, EffectTemplatesCarryWhatTheEffectsUse) {
  Start();
  GameObject* icon = pools->GetGameObjectById(PoolID::Currency);
  EXPECT_NE(icon->GetComponent<engine::Image>(), nullptr);
  auto* label =
      pools->GetGameObjectById(PoolID::CurrencyText)->GetComponent<Managers::CurrencyDropText>();
  ASSERT_NE(label, nullptr);
  // The text reference has to point at the Text on the label's own object, not merely at some
  // Text.
  EXPECT_EQ(label->TargetText.get(), label->GetComponent<engine::Text>());
  auto* pickup = pools->GetGameObjectById(PoolID::CurrencyDropElement)
                     ->GetComponent<Managers::CurrencyDropElementController>();
  ASSERT_NE(pickup, nullptr);
  ASSERT_EQ(pickup->dropElements.size(), 3u);
  const char* kinds[] = {"Dollar", "Diamond", "Coin"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(pickup->dropElements[i]);
    EXPECT_EQ(pickup->dropElements[i]->name(), kinds[i]);
    EXPECT_EQ(pickup->dropElements[i]->transform()->parent(), pickup->transform());
  }
}

TEST_F(PoolContentTest, EveryEmojiEndsByDeactivatingItselfEachTimeItIsShown) {
  Start();
  for (PoolID id : {PoolID::Agnry, PoolID::Agnry1, PoolID::Agnry2, PoolID::Happy, PoolID::Happy1,
                    PoolID::Happy2}) {
    SCOPED_TRACE(PoolIdText(id));
    const int queued = pools->QueuedCount(id);
    GameObject* first = nullptr;
    // Enough shows for the first object to come round again: it plays afresh each time.
    for (int show = 0; show <= queued; ++show) {
      GameObject* emoji = pools->GetGameObjectById(id, engine::Vector3(0, 1, 0));
      ASSERT_NE(emoji, nullptr);
      if (show == 0) first = emoji;
      if (show == queued) {
        EXPECT_EQ(emoji, first);
      }
      // After 30 frames the face has to be near full size, and by frame 90 the emoji has to have
      // switched itself off, with no call from the test.
      world.StepFrames(30);
      EXPECT_TRUE(emoji->activeSelf());
      EXPECT_NEAR(emoji->transform()->Find("Face")->localScale().x, 1.0f, 0.05f);
      world.StepFrames(60);
      EXPECT_FALSE(emoji->activeSelf());
    }
    EXPECT_EQ(pools->QueuedCount(id), queued);
  }
}

}  // namespace
}  // namespace Vandrel::Testing
