/*
 * Describes the service types to the engine's type registry, so that they and their members can be
 * reached by quoted name. RegisterServicesTypes calls five helpers, each covering one group of
 * types, and the helpers chain members and checks onto what RegisterType or RegisterEnum returns.
 * A renamed member needs its pointer changed here, while changing the quoted text changes the name
 * it is known by. Members left out, such as the queues of PoolingManager, stay unknown to the
 * registry.
 */
#include "framework/services/ServicesTypes.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "framework/services/AssetManager.h"
#include "framework/services/AudioManager.h"
#include "framework/services/BoolVariable.h"
#include "framework/services/CurrencyDropManager.h"
#include "framework/services/CurrencyManager.h"
#include "framework/services/DeclaredPref.h"
#include "framework/services/FloatVariable.h"
#include "framework/services/IntVariable.h"
#include "framework/services/PlayerPrefsManager.h"
#include "framework/services/PoolElement.h"
#include "framework/services/PoolingManager.h"
#include "framework/services/RemoteConfigGetter.h"
#include "framework/services/SettingsManager.h"
#include "framework/services/UpgradeItemData.h"

namespace Vandrel {
namespace {

using engine::RegisterEnum;
using engine::RegisterType;
using namespace Vandrel::Managers;

void RegisterWallet() {
  RegisterType<Currencies::Currency>("Currency", "Vandrel.Managers.Currencies.Currency")
      .Field("currencyImage", &Currencies::Currency::currencyImage)
      .Field("currencySign", &Currencies::Currency::currencySign)
      .Field("currencyAmount", &Currencies::Currency::currencyAmount)
      .Field("resetOnLevelChange", &Currencies::Currency::resetOnLevelChange);
  RegisterType<CurrencyManager, engine::Asset>("CurrencyManager",
                                               "Vandrel.Managers.CurrencyManager")
      .Field("currencies", &CurrencyManager::currencies);
  using KT::GameMechanics::IncrementalIdle::UpgradeItemData;
  RegisterType<UpgradeItemData, engine::Asset>("UpgradeItemData",
                                               "KT.GameMechanics.IncrementalIdle.UpgradeItemData")
      .Field("name", &UpgradeItemData::name)
      .Field("valueCurve", &UpgradeItemData::valueCurve)
      .Field("minValue", &UpgradeItemData::minValue)
      .Field("maxValue", &UpgradeItemData::maxValue)
      .Field("currentLevel", &UpgradeItemData::currentLevel)
      .Field("maxLevel", &UpgradeItemData::maxLevel)
      .Field("startPrice", &UpgradeItemData::startPrice)
      .Field("costPerUpdate", &UpgradeItemData::costPerUpdate)
      .Field("coefficient", &UpgradeItemData::coefficient)
      .Field("fixedNumber", &UpgradeItemData::fixedNumber)
      .Check([](const UpgradeItemData& item) {
        // An empty string accepts the item; any other text is the reason it is refused. Only 0 is
        // refused, so a negative number passes.
        return item.fixedNumber == 0
                   ? std::string("fixedNumber must not be 0 (prices divide by it)")
                   : std::string();
      });
}

// The three record types have the same two members but stay separate, because PlayerPrefsManager
// has a field for each kind. A fourth kind would need its own record type here and its own field
// on the manager.
void RegisterPreferences() {
  RegisterType<PrefStringData>("PrefStringData")
      .Field("PrefName", &PrefStringData::PrefName)
      .Field("DefaultValue", &PrefStringData::DefaultValue);
  RegisterType<PrefFloatData>("PrefFloatData")
      .Field("PrefName", &PrefFloatData::PrefName)
      .Field("DefaultValue", &PrefFloatData::DefaultValue);
  RegisterType<PrefIntData>("PrefIntData")
      .Field("PrefName", &PrefIntData::PrefName)
      .Field("DefaultValue", &PrefIntData::DefaultValue);
  RegisterType<PlayerPrefsManager, engine::Asset>("PlayerPrefsManager",
                                                  "Vandrel.Managers.PlayerPrefsManager")
      .Field("StringPrefs", &PlayerPrefsManager::StringPrefs)
      .Field("FloatPrefs", &PlayerPrefsManager::FloatPrefs)
      .Field("IntPrefs", &PlayerPrefsManager::IntPrefs);
}

// AudioData is registered ahead of ScriptableAudio, whose audioData list holds it, and both come
// before AudioManager, which refers to the list asset. Keep new types in the same order, from the
// parts to their users.
void RegisterSettingsAndAudio() {
  RegisterType<SettingsManager, engine::Asset>("SettingsManager",
                                               "Vandrel.Managers.SettingsManager")
      .Field("vibOn", &SettingsManager::vibOn)
      .Field("soundFx", &SettingsManager::soundFx)
      .Field("music", &SettingsManager::music);
  // Only names given here are registered for AudioID; a new sound needs a Value line as well as an
  // entry in the sound list at the index of its value.
  RegisterEnum<AudioID>("AudioID")
      .Value("Collect", AudioID::Collect)
      .Value("Music", AudioID::Music);
  using Audio::AudioData;
  RegisterType<AudioData>("AudioData", "Vandrel.Managers.Audio.AudioData")
      .Field("audioName", &AudioData::audioName)
      .Field("clip", &AudioData::clip)
      .Field("volume", &AudioData::volume)
      .Field("minPitch", &AudioData::minPitch)
      .Field("maxPitch", &AudioData::maxPitch)
      .Field("pitchIncrementValue", &AudioData::pitchIncrementValue)
      .Field("picthIncreaseMode", &AudioData::picthIncreaseMode)
      .Field("isMusic", &AudioData::isMusic);
  RegisterType<Audio::ScriptableAudio, engine::Asset>("ScriptableAudio",
                                                      "Vandrel.Managers.Audio.ScriptableAudio")
      .Field("audioData", &Audio::ScriptableAudio::audioData);
  RegisterType<AudioManager, engine::Component>("AudioManager", "Vandrel.Managers.AudioManager")
      .Field("scriptableAudio", &AudioManager::scriptableAudio)
      .Field("testAudioID", &AudioManager::testAudioID)
      .Field("mixer", &AudioManager::mixer)
      .Field("soundMixerGroup", &AudioManager::soundMixerGroup)
      .Field("musicMixerGroup", &AudioManager::musicMixerGroup)
      .Method("PlayTestAudio", &AudioManager::PlayTestAudio);
}

// Start-up makes every declared object in the manager scene's first frame, so a count is
// refused above PoolingManager::kMaxObjectCount (and below 0).
std::string CheckPoolCounts(const Pool::ScriptablePooling& pooling) {
  // Returns at the first count out of range and names its index: counts of 5, 1001 and -1 report
  // poolObjects[1] only. Both 0 and 1000 pass, as does an empty list. StartCount in
  // PoolingManager.cpp applies the same bounds to declarations set in code.
  for (size_t i = 0; i < pooling.poolObjects.size(); ++i) {
    const int count = pooling.poolObjects[i].objectCount;
    if (count < 0 || count > PoolingManager::kMaxObjectCount) {
      return "poolObjects[" + std::to_string(i) + "].objectCount is " + std::to_string(count) +
             "; a pool makes 0 to " + std::to_string(PoolingManager::kMaxObjectCount) +
             " objects at start-up";
    }
  }
  return "";
}

void RegisterPools() {
  auto ids = RegisterEnum<PoolID>("PoolID");
  // A name's position becomes its value, so the third name in kPoolIdNames is registered as PoolID
  // 2. The table must therefore follow the enumeration's values from 0 without gaps; a name out of
  // place would make content pick the wrong pool.
  for (size_t i = 0; i < kPoolIdNames.size(); ++i) {
    ids.Value(std::string(kPoolIdNames[i]), static_cast<PoolID>(i));
  }
  RegisterType<Pool::PoolObject>("PoolObject", "Vandrel.Managers.Pool.PoolObject")
      .Field("objectPrefab", &Pool::PoolObject::objectPrefab)
      .Field("poolName", &Pool::PoolObject::poolName)
      .Field("objectCount", &Pool::PoolObject::objectCount)
      .Field("goBackOnDisable", &Pool::PoolObject::goBackOnDisable);
  RegisterType<Pool::ScriptablePooling, engine::Asset>("ScriptablePooling",
                                                       "Vandrel.Managers.Pool.ScriptablePooling")
      .Field("poolObjects", &Pool::ScriptablePooling::poolObjects)
      .Check(CheckPoolCounts);
  RegisterType<Pool::PoolElement, engine::Component>("PoolElement",
                                                     "Vandrel.Managers.Pool.PoolElement")
      .Method("Deactivator", &Pool::PoolElement::Deactivator)
      .Method("GoBackToPool", &Pool::PoolElement::GoBackToPool);
  // Only the authored settings are registered. The queues, the queued ids and the initialized_
  // flag are run-time state that Initialize and the pool calls build, so they stay out.
  // GetTestGameObject returns an object, and the lambda drops that result so the registered call
  // yields nothing.
  RegisterType<PoolingManager, engine::Component>("PoolingManager",
                                                  "Vandrel.Managers.PoolingManager")
      .Field("poolingData", &PoolingManager::poolingData)
      .Field("poolParent", &PoolingManager::poolParent)
      .Field("testPoolId", &PoolingManager::testPoolId)
      .Call("GetTestGameObject", [](PoolingManager& pools) { pools.GetTestGameObject(); });
  // The leading :: picks the global enumeration rather than a name from the namespaces opened
  // above.
  RegisterEnum<::CurrencyDropElement>("CurrencyDropElement")
      .Value("Dollar", ::CurrencyDropElement::Dollar)
      .Value("Diamond", ::CurrencyDropElement::Diamond)
      .Value("Coin", ::CurrencyDropElement::Coin);
  RegisterType<CurrencyDropManager, engine::Component>("CurrencyDropManager",
                                                       "Vandrel.Managers.CurrencyDropManager");
}

// One keyed entry type per kind of asset the registry holds.
template <class Entry>
void RegisterEntry(const char* name) {
  // Works for an entry type with members named key and value; one lacking either fails to compile.
  RegisterType<Entry>(name).Field("key", &Entry::key).Field("value", &Entry::value);
}

void RegisterRegistryAndVariables() {
  RegisterEntry<AssetManager::SpriteEntry>("DictionaryData<Sprite>");
  RegisterEntry<AssetManager::PrefabEntry>("DictionaryData<GameObject>");
  RegisterEntry<AssetManager::MaterialEntry>("DictionaryData<Material>");
  RegisterEntry<AssetManager::TextureEntry>("DictionaryData<Texture2D>");
  RegisterType<AssetManager, engine::Asset>("AssetManager")
      .Field("spriteData", &AssetManager::spriteData)
      .Field("prefabData", &AssetManager::prefabData)
      .Field("materialData", &AssetManager::materialData)
      .Field("textureData", &AssetManager::textureData);
  // The name is a Property, not a Field, because it is reached through the getter and setter of
  // engine::Object. The bool, float and int variables below give ScriptableVariable as their base
  // and add only their value, so the base goes first.
  RegisterType<ScriptableVariable, engine::Asset>("ScriptableVariable")
      .Property("name", &engine::Object::name, &engine::Object::SetName);
  RegisterType<BoolVariable, ScriptableVariable>("BoolVariable")
      .Field("value", &BoolVariable::value);
  RegisterType<FloatVariable, ScriptableVariable>("FloatVariable")
      .Field("value", &FloatVariable::value);
  RegisterType<IntVariable, ScriptableVariable>("IntVariable").Field("value", &IntVariable::value);
  RegisterType<RemoteConfigGetter, engine::Component>("RemoteConfigGetter")
      .Field("variables", &RemoteConfigGetter::variables)
      .Method("Initialize", &RemoteConfigGetter::Initialize);
}

}  // namespace

// The helpers sit in the unnamed namespace, so this is the one way to run them from outside. A new
// helper has to be called here, or its types stay unregistered.
void RegisterServicesTypes() {
  RegisterWallet();
  RegisterPreferences();
  RegisterSettingsAndAudio();
  RegisterPools();
  RegisterRegistryAndVariables();
}

}  // namespace Vandrel
