// The evaluation after a level's dressing: scores the outfit handed over in
// CommonData::localRoleDataItems against the level's wanted labels, plays the label lines, the
// score bar, the grade letter and the judge's reaction, then shows the failure panel (with the
// suggested items) or the won panel (star reveal, rewards, next level, three-star upgrade by a
// rewarded video). Opened by the dress panel with no parameters; the level is
// CommonData::currentSaveID. The first win of the last chapter continues into the story's ending
// (StoryEnding) instead of the level map.
//
//   PanelController::Instance().Open(PanelId::EvaluatePanel);
#pragma once

#include <string>
#include <vector>

#include "core/panel_base.h"
#include "data/table_records.h"
#include "platform/tween/tween.h"
#include "story/evaluate_rewards.h"
#include "story/outfit_score.h"

namespace platform {
class CanvasGroup;
class Image;
}  // namespace platform

namespace atelier {

class starFxController;

class EvaluatePanel : public PanelBase {
 public:
  static inline EvaluatePanel* Instance = nullptr;

  // Label line placement and the score bar's geometry.
  static constexpr float kLineX = -279, kLineTopY = -135, kLineStep = 174, kLineRise = 85;
  static constexpr float kBarWidth = 1093, kTrailOffset = 13;
  static constexpr float kRoleX = -180;

  EvaluatePanel();
  ~EvaluatePanel() override;

  std::vector<int> speacial;           // The wanted labels W.
  std::vector<int> LocalCanUser_list;  // The scored items.
  std::vector<float> Score_list;       // N wanted-label scores, then the other score.
  float m_TotalScore = 0;
  int starCount = 0;
  int other_mui = 1;
  int real_Score_mui = 1;
  std::vector<platform::CanvasGroup*> label_canvasGroup;
  bool isPop = false;

  platform::Node* RoleTransform = nullptr;
  platform::Node* menuPanel = nullptr;
  platform::Node* star1 = nullptr;
  platform::Node* star2 = nullptr;
  platform::Node* star3 = nullptr;
  platform::Image* Front = nullptr;
  platform::Node* m_Trail = nullptr;
  platform::Node* FailPanel = nullptr;
  platform::Node* WonPanel = nullptr;
  platform::Node* Reward_RewardTipItem = nullptr;
  platform::Node* Reward_RewardSpecialItem = nullptr;
  platform::Node* Reward_RewardCoinItem = nullptr;
  platform::CanvasGroup* m_Tip = nullptr;
  platform::CanvasGroup* m_YesButton = nullptr;
  platform::CanvasGroup* m_ThreeBtn = nullptr;

  void OnInit() override;
  void Inited() override;
  void OnShow(const PanelParams& para) override;

  // Scores the outfit into Score_list and m_TotalScore; returns the stars.
  int StarReward();
  void LabelAni(const std::vector<platform::CanvasGroup*>& groups, std::function<void()> done);
  void StarSlider();
  // The star reveal's end: grants the rewards (once) and fades in the won panel's content.
  void StarCallBack();
  // Shows the failure or the won panel, once.
  void ShowOutcome();
  void OnThreeStar();
  void OnWonContinue();
  void OnFailContinue();

  const OutfitScore& score() const { return score_; }
  int levelId() const { return levelId_; }
  bool rewardsGranted() const { return rewardsGranted_; }
  const platform::TweenPtr& threeStarPulse() const { return threeStarPulse_; }

 private:
  void ReadLevel();
  void SetTexts();
  // The grade letter and the judge's face and remark for a result of `stars`.
  void ShowGrade(int stars);
  void ShowJudge(int stars);
  void BuildLabelLines();
  void FillRewardEntries();
  void LightStars(float fill);
  platform::Routine AfterBar();
  void ShowFailure();
  void ShowWon();
  void ApplyThreeStarUpgrade();
  // The continue button shares its row with the upgrade offer; alone, it moves to the middle.
  void PlaceContinueButton();
  platform::Routine FadeIn(std::vector<platform::CanvasGroup*> groups);
  platform::CanvasGroup* EntryGroup(RewardEntry entry) const;
  void OpenLevelMapAndClose();

  int levelId_ = 0;
  PlotLevelData level_;
  Condition condition_;
  OutfitScore score_;
  WinRewardPlan plan_;
  bool rewardsGranted_ = false;
  bool upgradeOffered_ = false;
  // Where the layout puts the continue button beside the upgrade offer.
  float continueBesideOfferX_ = 0.0f;
  bool continueBesideOfferRead_ = false;
  int shownStars_ = 0;
  starFxController* reveal_ = nullptr;
  platform::TweenPtr threeStarPulse_;
};

// Registers the layout components of the evaluation screen.
void WireEvaluate();

}  // namespace atelier
