/*
 * Scores the worn outfit while the screen is being built, then plays the result as a chain in
 * which each stage starts the next. Inited reads the level, scores it and builds the label lines;
 * LabelAni ends in StarSlider, the end of the bar starts AfterBar, and that leads to ShowOutcome,
 * which picks the failure or the won panel. On a win the end of the star reveal calls
 * StarCallBack, which grants the rewards and lets OnThreeStar act. Buttons, timers and callbacks
 * can reach the same step, so isPop and rewardsGranted_ keep the outcome and the win's grant to
 * one run each.
 */
#include "story/evaluate_panel.h"
#include "core/common_object.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/assets_path.h"
#include "core/level_scene.h"
#include "core/loader_manager.h"
#include "core/panel_controller.h"
#include "data/common_data.h"
#include "data/event_temp_data.h"
#include "data/game_data.h"
#include "data/language_manager.h"
#include "dress/item_thumbnail.h"
#include "platform/log.h"
#include "platform/time/random.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget_tweens.h"
#include "services/ads_controller.h"
#include "services/analytics_controller.h"
#include "story/evaluate_role.h"
#include "story/evaluate_star_reveal.h"
#include "story/plot_guide_panel.h"
#include "story/story_ending.h"

namespace atelier {

namespace {

constexpr const char* kLabelTxt = "Prefabs/Common/LabelTxt";
constexpr const char* kRewardPath = "Reward/ViewPort/Mask/Content/";
// Indexed by the star count, 0 to 3, together with kJudgeImagePlaces and kJudgeTexts; the three
// arrays must keep the same length and order.
constexpr const char* kJudgeSprites[] = {"jushang", "Yihuo", "Star", "Kaixin"};
constexpr platform::Vec2 kJudgeImagePlaces[] = {
    {-18.7f, -47}, {-18, -42.3f}, {-17.3f, -44.4f}, {-17.3f, -44.4f}};
constexpr int kJudgeTexts[] = {10317, 10318, 10319, 10320};
constexpr int kHavedTextId = 10057;

platform::TweenPtr Linear(platform::TweenPtr tween) {
  tween->SetEase(platform::Ease::Linear);
  return tween;
}

// Gives null while there is no loader; SetImage ignores a null sprite, so the image keeps what the
// layout gave it.
platform::SpritePtr CommonSprite(const std::string& name) {
  if (!LoaderManager::Instance().loader) return nullptr;
  return LoaderManager::Instance().loader->GetSpriteFromAB(AssetsPath::atlas_common, name);
}

void SetImage(platform::Node* node, const platform::SpritePtr& sprite) {
  if (node == nullptr || sprite == nullptr) return;
  if (auto* image = node->GetComponent<platform::Image>()) image->SetSprite(sprite);
}

void SetText(platform::Node* node, const std::string& text) {
  if (node == nullptr) return;
  if (auto* label = node->GetComponent<platform::Text>()) label->SetText(text);
}

// Passes a null node through, so lookups can be chained into SetActive, SetText or SetImage
// without a check at each step.
platform::Node* Child(platform::Node* node, std::string_view path) {
  return node == nullptr ? nullptr : node->Find(path);
}

void SetActive(platform::Node* node, bool on) {
  if (node != nullptr) node->SetActive(on);
}

// The global tuning value as an integer; a missing or bad value is logged and `fallback` used.
int TuningInt(const char* key, int fallback) {
  const CommonData& common = CommonData::Instance();
  // An absent key takes the fallback here and does not reach GlobalInt.
  if (common.GlobalTable.Find(key) == nullptr) return fallback;
  return common.GlobalInt(key, fallback);
}

// A pop-in scale sequence on `node`: to `from` at once, overshoot, settle at 1.
void PopIn(platform::Node* node, float overshootSeconds, float settleSeconds) {
  if (node == nullptr) return;
  // Appended steps run one after the other: with 0.2 and 0.1 seconds, as for the failure panel,
  // the whole pop lasts 0.3 seconds.
  auto pop = platform::Tweens::NewSequence(node->id());
  pop->Append(platform::DOScale(node, 0.9f, 0));
  pop->Append(Linear(platform::DOScale(node, 1.05f, overshootSeconds)));
  pop->Append(Linear(platform::DOScale(node, 1.0f, settleSeconds)));
}

// Opens the screen when it is built in; false when not, and the caller takes its other way.
bool OpenIfBuilt(PanelId id) {
  if (!PanelController::IsRegistered(id)) {
    platform::Log("EvaluatePanel: " + std::string(PanelName(id)) + " is not part of this build");
    return false;
  }
  PanelController::Instance().Open(id);
  return true;
}

}  // namespace

EvaluatePanel::EvaluatePanel() = default;

EvaluatePanel::~EvaluatePanel() {
  // The pulse loops without end, so it has to be stopped before the panel goes.
  if (threeStarPulse_) threeStarPulse_->Kill();
  // Cleared only while it still points here, so destroying an old panel does not wipe out the
  // pointer to a newer one.
  if (Instance == this) Instance = nullptr;
}

void EvaluatePanel::OnInit() {
  Instance = this;
  panelPath = AssetsPath::Panel_EvaluatePanel;
  panelOrder = PanelOrder::Canvas;
  cacheType = CacheType::RealTime;
}

void EvaluatePanel::Inited() {
  // Both multipliers must be read before the scoring below: StarReward uses the first, LabelAni
  // the second.
  other_mui = TuningInt("OtherLabelMultiples", 1);
  real_Score_mui = TuningInt("ShowScorMultiples", 1);

  RoleTransform = FindNode("RoleTransform");
  if (RoleTransform != nullptr) {
    if (platform::NodePtr role = LoaderManager::Instance().Instantiate(AssetsPath::Item_EvaluateRole)) {
      RoleTransform->AddChild(std::move(role));
    }
    platform::Vec2 place = RoleTransform->anchoredPosition();
    RoleTransform->SetAnchoredPosition({kRoleX, place.y});
  }

  // Has to precede everything below that uses levelId_, level_, condition_ or speacial: the scene,
  // the scoring and the label lines.
  ReadLevel();
  // The judging happens in the level's own scene.
  platform::Node* background = FindNode("BG");
  if (background != nullptr && CommonData::Instance().Dic_PlotLevelData.Contains(levelId_))
    ShowLevelScene(*background, level_.evaluateSene, "level " + std::to_string(levelId_) + " judging");
  menuPanel = FindNode("MenuPanel");
  star1 = FindNode("Top/star1");
  star2 = FindNode("Top/star2");
  star3 = FindNode("Top/star3");
  Front = FindWidget<platform::Image>("Top/Slider/Front");
  m_Trail = FindNode("Top/Slider/Front/Trail");
  FailPanel = FindNode("Failpanel");
  WonPanel = FindNode("WonPanel");
  if (platform::Node* wonBody = Child(WonPanel, "Panel")) {
    const std::string reward = kRewardPath;
    Reward_RewardTipItem = wonBody->Find(reward + "RewardTipItem");
    Reward_RewardSpecialItem = wonBody->Find(reward + "RewardSpecialItem");
    Reward_RewardCoinItem = wonBody->Find(reward + "RewardCoinItem");
    auto group = [wonBody](const char* path) {
      platform::Node* node = wonBody->Find(path);
      return node != nullptr ? node->role<platform::CanvasGroup>() : nullptr;
    };
    m_Tip = group("Tip");
    m_YesButton = group("YesButton");
    m_ThreeBtn = group("ThreeBtn");
    if (platform::Node* revealNode = wonBody->Find("Title/Star_01_Anim_05")) {
      reveal_ = revealNode->GetComponent<starFxController>();
    }
  }
  // Logged but not fatal: later steps test these pointers, and ShowWon has its own path for a
  // missing reveal.
  if (Reward_RewardTipItem == nullptr || Reward_RewardCoinItem == nullptr || reveal_ == nullptr) {
    platform::Log("EvaluatePanel: " + panelPath + " lacks reward entries or the star reveal");
  }
  SetTexts();

  // The order matters: StarReward fills score_, BuildLabelLines creates the groups, and LabelAni
  // prints the one onto the other before handing over to the bar.
  starCount = StarReward();
  ShowGrade(starCount);
  BuildLabelLines();
  LabelAni(label_canvasGroup, [this] { StarSlider(); });
}

void EvaluatePanel::ReadLevel() {
  CommonData& common = CommonData::Instance();
  levelId_ = common.currentSaveID;
  // The records are copied; when a table has no row for the level, the member keeps its default
  // value.
  if (const PlotLevelData* level = common.Dic_PlotLevelData.Find(levelId_)) level_ = *level;
  // A level without a condition scores only the other score.
  if (const Condition* condition = common.Dic_condition.Find(levelId_)) condition_ = *condition;
  speacial = condition_.passLabel;
}

void EvaluatePanel::SetTexts() {
  SetLabel("Failpanel/Panel/YesButton/Text", 10081);
  SetLabel("Failpanel/Panel/Title/Text", 10205);
  SetLabel("Failpanel/Panel/Tip/Text", 10207);
  SetLabel("WonPanel/Panel/Tip/Text", 10054);
  SetLabel("WonPanel/Panel/YesButton/Text", 10081);
  SetLabel("WonPanel/Panel/ThreeBtn/Text", 10234);
}

int EvaluatePanel::StarReward() {
  CommonData& common = CommonData::Instance();
  OutfitScoreRules rules;
  rules.otherMultiplier = other_mui;
  std::string text;
  if (const GlobalJsonObject* row = common.GlobalTable.Find("RatingStars")) text = row->param1;
  std::string error;
  rules.thresholds = ParseRatingStars(text, error);
  if (!error.empty()) {
    platform::Log("EvaluatePanel: tuning value \"RatingStars\" \"" + text + "\" " + error +
                  "; a missing threshold cannot be reached");
  }
  score_ = ScoreOutfit(condition_, common.localRoleDataItems, common.DressTableData, rules);
  // Unknown items are reported one by one, and the score stands without them.
  for (int unknown : score_.unknownItems) {
    platform::Log("EvaluatePanel: worn item " + std::to_string(unknown) +
                  " has no clothing record; not scored");
  }
  LocalCanUser_list = score_.scoredItems;
  // Emptied first, so that scoring again replaces the old entries instead of adding to them.
  Score_list.clear();
  for (std::size_t j = 0; j < score_.lineMicros.size(); ++j) Score_list.push_back(score_.LinePoints(j));
  m_TotalScore = score_.TotalPoints();
  return score_.stars;
}

void EvaluatePanel::ShowGrade(int stars) {
  const std::string grade = GradeForStars(stars);
  // The letter and its backing are two sprites whose names differ only by the "_0" suffix.
  SetImage(Child(menuPanel, "Evaluate/Anim/bg/A"), CommonSprite(grade));
  SetImage(Child(menuPanel, "Evaluate/Anim/bg"), CommonSprite(grade + "_0"));
}

void EvaluatePanel::BuildLabelLines() {
  if (menuPanel == nullptr) return;
  // One line for each wanted label and a last one for the other score. Two labels make three
  // lines, placed at y -135, -309 and -483.
  const std::size_t lines = speacial.size() + 1;
  for (std::size_t j = 0; j < lines; ++j) {
    platform::NodePtr line = LoaderManager::Instance().Instantiate(kLabelTxt);
    if (!line) {
      // Without the shared line template the screen uses the copy its own layout carries.
      platform::Node* fallback = FindNode("Templates/LabelTxt");
      // Gives up on the first line, before any group is stored; LabelAni then gets an empty list
      // and goes straight on.
      if (fallback == nullptr) return;
      line = fallback->Clone();
      line->SetActive(true);
    }
    line->SetName("LabelTxt" + std::to_string(j));
    // The raw pointer is taken before the move, because menuPanel owns the node afterwards and
    // line is empty.
    platform::Node* placed = line.get();
    menuPanel->AddChild(std::move(line));
    placed->SetAnchoredPosition({kLineX, kLineTopY - kLineStep * static_cast<float>(j)});
    platform::CanvasGroup* group = placed->role<platform::CanvasGroup>();
    // LabelAni fades each line through its group, so a line that comes without one is given one.
    if (group == nullptr) group = placed->AddComponent<platform::CanvasGroup>();
    label_canvasGroup.push_back(group);
  }
}

// Fades and lifts the lines in turn, then runs done. The index ties the parts together: groups[j]
// shows speacial[j] and line j of score_, and the group after the last wanted label shows the
// other score.
void EvaluatePanel::LabelAni(const std::vector<platform::CanvasGroup*>& groups, std::function<void()> done) {
  const std::size_t n = speacial.size();
  if (groups.empty()) {
    // With no lines there is no sequence to carry done, and the screen would stop here without
    // this call.
    if (done) done();
    return;
  }
  CommonData& common = CommonData::Instance();
  for (std::size_t j = 0; j < groups.size(); ++j) {
    platform::CanvasGroup* group = groups[j];
    platform::Node* line = group->node();
    if (auto* image = line->GetComponent<platform::Image>()) {
      if (auto sprite = CommonSprite("LabelAni" + std::to_string(j))) image->SetSprite(sprite);
    }
    std::string name;
    if (j < n) {
      const Labelattributes* label = common.Dic_Labelattributes.Find(speacial[j]);
      // A label without a record is shown by its number.
      name =
          label != nullptr ? LanguageManager::Instance().Text(label->langTag) : std::to_string(speacial[j]);
    } else {
      name = LanguageManager::Instance().Text(10217);
    }
    SetText(line->Find("Text"), name + "  " + std::to_string(score_.DisplayedLineScore(j, real_Score_mui)));

    const float index = static_cast<float>(j);
    auto sequence = platform::Tweens::NewSequence(line->id());
    sequence->AppendInterval(index * 0.5f);
    sequence->Append(Linear(platform::DOFade(group, 1, 0.3f)));
    sequence->Join(Linear(platform::DOLocalMoveY(line, -kLineStep * index + kLineRise, 0.5f)));
    // The last line has the longest wait and the same steps as the others, so its end is the end
    // of them all.
    if (j + 1 == groups.size() && done) sequence->OnComplete(done);
  }
}

void EvaluatePanel::StarSlider() {
  float fill = 1;
  float seconds = 3.2f;
  // Each range stops between two steps of LightStars. One star ends at 0.42 to 0.5, past 0.35 but
  // short of 0.6; two stars end at 0.72 to 0.8, short of 0.82; zero stays below 0.35. A change to
  // either set of numbers must keep this match.
  switch (starCount) {
    case 0:
      fill = platform::Random::Range(0.1f, 0.3f), seconds = 0.5f;
      break;
    case 1:
      fill = platform::Random::Range(0.42f, 0.5f), seconds = 2;
      break;
    case 2:
      fill = platform::Random::Range(0.72f, 0.8f), seconds = 3;
      break;
    // Three stars keep the values set above: a full bar in 3.2 seconds.
    default:
      break;
  }
  // Without a bar nothing would report its end, so the next stage is started directly.
  if (Front == nullptr) {
    StartCoroutine(AfterBar(), "EvaluatePanel::AfterBar");
    return;
  }
  auto bar = platform::DOFillAmount(Front, fill, seconds);
  bar->SetEase(platform::Ease::Linear);
  bar->OnUpdate([this] { LightStars(Front->fillAmount()); });
  bar->OnComplete([this] { StartCoroutine(AfterBar(), "EvaluatePanel::AfterBar"); });
  if (m_Trail != nullptr) {
    // Same time and same easing as the bar, so the trail stays at its tip; a fill of 0.5 puts it
    // at 0.5 * 1093 - 13 = 533.5.
    platform::DOAnchorPosX(m_Trail, fill * kBarWidth - kTrailOffset, seconds)
        ->SetEase(platform::Ease::Linear);
  }
}

void EvaluatePanel::LightStars(float fill) {
  // At most one newly lit star per change, and never more than the result.
  const float steps[] = {0.35f, 0.6f, 0.82f};
  platform::Node* stars[] = {star1, star2, star3};
  // Also keeps shownStars_ below 3, which makes it a valid index into both arrays that follow.
  if (shownStars_ >= std::min(starCount, 3)) return;
  // With one star lit and a result of two, a fill of 0.7 passes 0.6 and lights the second; after
  // that the check above returns.
  if (fill >= steps[shownStars_]) {
    SetActive(stars[shownStars_], true);
    ++shownStars_;
  }
}

// Reveals the grade after half a second and the judge two seconds later, then waits two more, so
// the outcome comes by itself 4.5 seconds after the bar unless the button brings it sooner.
platform::Routine EvaluatePanel::AfterBar() {
  SetActive(m_Trail, false);
  co_await platform::WaitSeconds{0.5f};
  SetActive(Child(menuPanel, "Evaluate"), true);
  co_await platform::WaitSeconds{2};

  ShowJudge(starCount);
  if (platform::Node* judge = Child(menuPanel, "biaoqing")) {
    platform::Node* speech = judge->Find("eva");
    if (platform::CanvasGroup* group = judge->role<platform::CanvasGroup>()) platform::DOFade(group, 1, 1);
    // The remark opens only when the judge has finished sliding in; speech is captured by value
    // because the callback runs long after this block.
    platform::DOAnchorPosY(judge, 174, 1)->OnComplete([speech] {
      if (speech != nullptr) platform::DOScaleY(speech, 1, 0.3f)->SetEase(platform::Ease::Linear);
    });
  }

  if (platform::Node* skip = Child(menuPanel, "PopGameEmdPanelBtn")) {
    skip->SetActive(true);
    if (auto* button = skip->GetComponent<platform::Button>()) {
      // Old listeners are dropped so that a click calls ShowOutcome once.
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener([this] { ShowOutcome(); });
    }
  }
  co_await platform::WaitSeconds{2};
  // Runs even when the button was already pressed; isPop then makes it return at once.
  ShowOutcome();
}

void EvaluatePanel::ShowJudge(int stars) {
  platform::Node* judge = Child(menuPanel, "biaoqing");
  if (judge == nullptr) return;
  // The clamp keeps the index inside the four-entry judge arrays whatever count is passed.
  const std::size_t mood = static_cast<std::size_t>(std::clamp(stars, 0, 3));
  platform::Node* face = judge->Find("Image");
  SetImage(face, CommonSprite(kJudgeSprites[mood]));
  if (face != nullptr) face->SetLocalPosition(kJudgeImagePlaces[mood]);
  SetText(judge->Find("eva/Text"), LanguageManager::Instance().Text(kJudgeTexts[mood]));
}

void EvaluatePanel::ShowOutcome() {
  if (isPop) return;
  // Set before either panel opens, so the second of the two callers, button or timer, finds it
  // already true.
  isPop = true;
  // Zero stars is the only failure; a single star already wins.
  if (starCount == 0) {
    ShowFailure();
  } else {
    ShowWon();
  }
}

void EvaluatePanel::ShowFailure() {
  SetActive(FailPanel, true);
  platform::Node* body = Child(FailPanel, "Panel");
  PopIn(body, 0.2f, 0.1f);
  if (platform::Node* content = Child(body, "PlotTipScrollRect/ViewPort/Mask/Content")) {
    for (int itemId : level_.tipId) {
      platform::NodePtr entry = LoaderManager::Instance().Instantiate(AssetsPath::Items_RewardTipItem);
      if (!entry) {
        platform::Node* fallback = FindNode("Templates/RewardTipItem");
        // Stops adding suggestions but leaves the loop only, so the button below is still bound
        // and the player can go on.
        if (fallback == nullptr) break;
        entry = fallback->Clone();
        entry->SetActive(true);
      }
      entry->SetName("RewardTipItem" + std::to_string(itemId));
      platform::Node* placed = entry.get();
      content->AddChild(std::move(entry));
      SetImage(placed->Find("item"), ItemThumbnail(itemId));
      // Every clothing item is open to the player, so a suggestion is always marked available.
      SetActive(placed->Find("Haved"), true);
      SetText(placed->Find("Haved/Text"), LanguageManager::Instance().Text(kHavedTextId));
    }
  }
  Bind("Failpanel/Panel/YesButton", [this] { OnFailContinue(); });
  SetBackButtons({"Failpanel/Panel/YesButton"});
  EvaluateRewards::RecordFailure(levelId_);
}

void EvaluatePanel::ShowWon() {
  SetActive(WonPanel, true);
  if (reveal_ != nullptr) reveal_->revealCount = starCount;
  // The reward block sits 46 units higher for three stars than for a lower result.
  if (platform::Node* reward = Child(WonPanel, "Panel/Reward")) {
    reward->SetLocalPosition({0, starCount == 3 ? -63.0f : -109.0f});
  }
  // The upgrade is offered only to a result that stays below three stars after this win.
  upgradeOffered_ = PlanWinRewards(EvaluateRewards::StoredResult(levelId_), starCount).offerThreeStar;
  if (platform::Node* three = Child(WonPanel, "Panel/ThreeBtn")) {
    three->SetActive(upgradeOffered_);
    if (upgradeOffered_) {
      // Kept in a member because the loop has no end of its own: ApplyThreeStarUpgrade or the
      // destructor has to kill it.
      threeStarPulse_ = platform::DOScale(three, 1.1f, 0.3f);
      threeStarPulse_->SetEase(platform::Ease::Linear)->SetLoops(-1, platform::LoopType::Yoyo);
      if (auto* button = three->GetComponent<platform::Button>()) {
        OnClickEventForButton(button, [this] { OnThreeStar(); });
      }
    }
  }
  // Reads upgradeOffered_, so it must come after the offer has been decided.
  PlaceContinueButton();
  // Done here rather than in StarCallBack, so that opening the next level does not wait for the
  // star reveal to finish.
  EvaluateRewards::UnlockNextLevel(levelId_);
  PopIn(Child(WonPanel, "Panel"), 0.1f, 0.15f);
  Bind("WonPanel/Panel/YesButton", [this] { OnWonContinue(); });
  SetBackButtons({"WonPanel/Panel/YesButton"});
  EventTempData& flags = EventTempData::Instance();
  if (levelId_ == 5 && !flags.IsFirestSuccessLevel5()) flags.SetIsFirestSuccessLevel5(true);
  if (reveal_ != nullptr) {
    reveal_->callback = [this] { StarCallBack(); };
  } else {
    // With no reveal there is nothing to call back, so the rewards are granted at once; otherwise
    // they would not be paid and OnThreeStar would stay blocked.
    StarCallBack();
  }
  if (auto& analytics = AnalyticsController::Instance().analyticsInstance) {
    analytics->EventTrack("LevelWon", {{"LevelWon", levelId_}});
  }
}

// Can return null when the layout lacks the node or its group; FadeIn skips such entries.
platform::CanvasGroup* EvaluatePanel::EntryGroup(RewardEntry entry) const {
  auto group = [](platform::Node* node) {
    return node != nullptr ? node->role<platform::CanvasGroup>() : nullptr;
  };
  switch (entry) {
    case RewardEntry::Tip:
      return m_Tip;
    case RewardEntry::Pass:
      return group(Reward_RewardTipItem);
    case RewardEntry::Special:
      return group(Reward_RewardSpecialItem);
    case RewardEntry::Coin:
      return group(Reward_RewardCoinItem);
    case RewardEntry::Yes:
      return m_YesButton;
    case RewardEntry::ThreeStar:
      return m_ThreeBtn;
  }
  return nullptr;
}

// Takes the list by value because the coroutine goes on after the caller has returned, when a
// reference could dangle. Three groups start to fade at 0.3, 0.6 and 0.9 seconds; a null one costs
// no time.
platform::Routine EvaluatePanel::FadeIn(std::vector<platform::CanvasGroup*> groups) {
  co_await platform::WaitSeconds{0.3f};
  for (platform::CanvasGroup* group : groups) {
    if (group == nullptr) continue;
    platform::DOFade(group, 1, 0.3f)->SetEase(platform::Ease::Linear);
    co_await platform::WaitSeconds{0.3f};
  }
}

void EvaluatePanel::StarCallBack() {
  if (rewardsGranted_) return;
  // Set before the grant, so a further call returns above without paying again.
  rewardsGranted_ = true;
  const int coins = TuningInt("rewardPass", 0);
  plan_ = EvaluateRewards::GrantWin(levelId_, starCount, level_, coins);
  // The stars have had their sounds; what the win pays is heard as it is paid.
  if (plan_.grantPass || plan_.grantSpecial || plan_.grantCoins) CommonObject::Sound(SoundEffect::Reward);
  SetActive(Reward_RewardTipItem, plan_.showPass);
  SetActive(Reward_RewardSpecialItem, plan_.showSpecial);
  SetActive(Reward_RewardCoinItem, plan_.showCoin);
  std::vector<platform::CanvasGroup*> groups;
  for (RewardEntry entry : plan_.fadeIn) {
    // The button was hidden by ShowWon when there is no offer, so its turn in the fade is dropped
    // as well.
    if (entry == RewardEntry::ThreeStar && !upgradeOffered_) continue;
    groups.push_back(EntryGroup(entry));
  }
  StartCoroutine(FadeIn(std::move(groups)), "EvaluatePanel::FadeIn");
}

// Plays a rewarded video and, when it pays out, grants the upgrade and updates the screen.
void EvaluatePanel::OnThreeStar() {
  // Before the rewards are granted the upgrade would race the win's own grant.
  if (!rewardsGranted_ || !upgradeOffered_) return;
  IAds* ads = AdsController::Instance().AdsInstance.get();
  if (ads == nullptr) {
    platform::Log("EvaluatePanel: no rewarded-video service; the three-star upgrade is unavailable");
    return;
  }
  // The callback may run after this panel is gone, so it captures a weak handle and copies of the
  // level and its record instead of this.
  platform::NodeWeak alive = panelTransform->weak_from_this();
  const int level = levelId_;
  const PlotLevelData record = level_;
  ads->PlayStimulateAds(
      [alive, level, record] {
        // The video paid out: the grant stands even if the screen has gone meanwhile.
        const bool granted = EvaluateRewards::GrantThreeStarUpgrade(level, record);
        if (alive.expired() || EvaluatePanel::Instance == nullptr || !granted) return;
        EvaluatePanel::Instance->ApplyThreeStarUpgrade();
      },
      "");
}

void EvaluatePanel::ApplyThreeStarUpgrade() {
  // Cleared first: PlaceContinueButton reads it below, and OnThreeStar refuses to run again once
  // it is false.
  upgradeOffered_ = false;
  CommonObject::Sound(SoundEffect::Reward);
  if (reveal_ != nullptr) {
    reveal_->revealCount = 3;
    reveal_->ShowEffect(1);
    reveal_->ShowEffect(2);
  }
  SetActive(Reward_RewardTipItem, true);
  SetActive(Reward_RewardSpecialItem, true);
  // Both entries are switched on before this, since the fade changes only the groups and not
  // whether the nodes are active.
  StartCoroutine(FadeIn({EntryGroup(RewardEntry::Pass), EntryGroup(RewardEntry::Special)}),
                 "EvaluatePanel::FadeIn");
  SetActive(Child(Reward_RewardCoinItem, "Haved"), true);
  // Stops the endless pulse before its button is hidden.
  if (threeStarPulse_) threeStarPulse_->Kill();
  SetActive(Child(WonPanel, "Panel/ThreeBtn"), false);
  PlaceContinueButton();
  // The screen behind the won panel now reads as the three-star result the level holds.
  ShowGrade(3);
  ShowJudge(3);
  // Only the display moves to three: starCount still holds the result the outfit scored.
  for (platform::Node* star : {star1, star2, star3}) SetActive(star, true);
  if (Front != nullptr) Front->SetFillAmount(1);
}

void EvaluatePanel::PlaceContinueButton() {
  platform::Node* yes = Child(WonPanel, "Panel/YesButton");
  if (yes == nullptr) return;
  platform::Vec2 at = yes->anchoredPosition();
  // The layout's x is read on the first call only. That call may set x to 0, and reading it again
  // later would lose the place beside the offer.
  if (!continueBesideOfferRead_) {
    continueBesideOfferX_ = at.x;
    continueBesideOfferRead_ = true;
  }
  // With an offer the button keeps its layout place; after the upgrade, or with no offer at all, x
  // becomes 0.
  at.x = upgradeOffered_ ? continueBesideOfferX_ : 0.0f;
  yes->SetAnchoredPosition(at);
}

// Runs from OnShow, ahead of the grant in StarCallBack, so the owned mark tells what the player
// had before this win.
void EvaluatePanel::FillRewardEntries() {
  const std::vector<int> owned = CommonData::Instance().GameData().GetDressItem();
  auto fill = [&owned](platform::Node* entry, int itemId) {
    if (entry == nullptr) return;
    SetImage(entry->Find("item"), ItemThumbnail(itemId));
    if (itemId != 0 && std::find(owned.begin(), owned.end(), itemId) != owned.end()) {
      SetActive(entry->Find("Haved"), true);
      SetText(entry->Find("Haved/Text"), LanguageManager::Instance().Text(kHavedTextId));
    }
  };
  const int pass = EvaluateRewards::FirstRewardItem(level_.pass);
  const int special = EvaluateRewards::FirstRewardItem(level_.special);
  // A 0 stands for no item here, and the entry then keeps the look of the layout.
  if (pass != 0) fill(Reward_RewardTipItem, pass);
  if (special != 0) fill(Reward_RewardSpecialItem, special);
  SetText(Child(Reward_RewardSpecialItem, "Specia/Text"), LanguageManager::Instance().Text(10208));
  // Reads the same key with the same fallback as StarCallBack, so the amount shown is the amount
  // handed to GrantWin.
  SetText(Child(Reward_RewardCoinItem, "item/Text"), "x" + std::to_string(TuningInt("rewardPass", 0)));
  SetText(Child(Reward_RewardCoinItem, "Haved/Text"), LanguageManager::Instance().Text(kHavedTextId));
}

void EvaluatePanel::OnShow(const PanelParams&) {
  CommonObject::ShowTrack(MusicTrack::Judging);
  if (EvaluateRole::Instance != nullptr) EvaluateRole::Instance->CreateRole(levelId_);
  FillRewardEntries();
  // Relies on Inited having set starCount. This is only the first state: StarCallBack sets the
  // entry again from the plan.
  if (starCount <= 2) SetActive(Reward_RewardSpecialItem, false);
}

void EvaluatePanel::OpenLevelMapAndClose() {
  OpenIfBuilt(PanelId::LevelSelectPanel);
  // Closes even when the level map could not be opened.
  Close();
}

void EvaluatePanel::OnFailContinue() {
  OpenLevelMapAndClose();
}

void EvaluatePanel::OnWonContinue() {
  GameData& data = CommonData::Instance().GameData();
  // The cases are tried in order and each one returns: tutorial, first win of level 2, story
  // ending, and last the plain way to the level map.
  if (data.IsGuide()) {
    if (auto& analytics = AnalyticsController::Instance().analyticsInstance) {
      analytics->EventTrack("Guide", {{"Step", 11}});
    }
    // The tutorial reward window closes the evaluation itself.
    if (OpenIfBuilt(PanelId::GuideRewardPanel)) {
      // Only the won panel is hidden, and this screen stays open behind the new window.
      SetActive(WonPanel, false);
    } else {
      OpenLevelMapAndClose();
    }
    return;
  }
  EventTempData& flags = EventTempData::Instance();
  if (levelId_ == 2 && !flags.IsFirstSuccessLevel2()) {
    // Set before the window is tried, so a later win of level 2 takes the ordinary way even if the
    // window could not open.
    flags.SetIsFirstSuccessLevel2(true);
    if (OpenIfBuilt(PanelId::DiaryUnLockPanel)) {
      SetActive(WonPanel, false);
    } else {
      OpenLevelMapAndClose();
    }
    return;
  }
  if (StoryEnding::IsDueAfter(levelId_)) {
    // Marked before it plays, so leaving the game during the ending never shows it twice.
    StoryEnding::MarkShown();
    PanelController::Instance().Open<PlotGuidePanel>({PlotScript::Ending});
    Close();
    return;
  }
  OpenLevelMapAndClose();
}

// Must run before the panel is built, because Inited looks for the star reveal component on the
// layout's node.
void WireEvaluate() {
  RegisterEvaluateRoleComponent();
  RegisterStarRevealComponent();
}

}  // namespace atelier
