/*
 * Declares the receiver of the challenge's replies, with one onRecieve overload for each message
 * type that the start-up command registers.
 */
#pragma once

#include "modules/passingthrough/model/PassingThroughVO.h"
#include "ui/basic/BasicProxy.h"

namespace kesra::passingthrough {

/// Owns the challenge's state and applies the server's messages to it.
class PassingThroughProxy : public BasicProxy {
 public:
  static constexpr char NAME[] = "PassingThroughProxy";

  explicit PassingThroughProxy(rt::Ref<PassingThroughVO> state = rt::make<PassingThroughVO>())
      : BasicProxy(NAME, state), m_Data(std::move(state)) {}

  void onRecieve(const rt::Ref<ChapterProgress>& progress);
  void onRecieve(const rt::Ref<StageRecord>& record);
  void onRecieve(const rt::Ref<Msg20309ResetStageMessageVO>& reset);
  void onRecieve(const rt::Ref<Msg30250ResetAllMessageVO>&);

  // The pointer stays the same for the proxy's life while the state behind it changes, so mediator
  // and click listener can hold their own references to it.
  const rt::Ref<PassingThroughVO> m_Data;

 private:
  void turnToChapter(int chapterID);
  void applyReset(const Msg20309ResetStageMessageVO& reset);
};

}  // namespace kesra::passingthrough
