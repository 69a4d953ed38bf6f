/*
 * Binds the operation "ShowAd" to a method that passes the press straight to SceneTransition's
 * interstitial step.
 */
#include "shell/VideoCallManager.h"

#include "platform/scene/TypeInfo.h"
#include "shell/SceneTransition.h"

namespace wd {

void VideoCallManager::Bind(ClassBinder<VideoCallManager>& b) { b.Op("ShowAd", &VideoCallManager::ShowAd); }

void VideoCallManager::ShowAd() { SceneTransition::InterstitialStep(); }

}  // namespace wd
