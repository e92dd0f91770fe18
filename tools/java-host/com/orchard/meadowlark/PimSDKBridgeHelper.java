package com.orchard.meadowlark;

import java.util.HashMap;
import java.util.Map;

/**
 * A small stand-in for the host app's helper class, to play the module against a Java host on the
 * desktop. It keeps the cash in memory, answers texts in Chinese, prints what the module reports,
 * and "shows" advertisements by answering them a moment later from a thread of its own, as an
 * advertisement SDK would.
 *
 *   javac -d build/java-host tools/java-host/com/orchard/meadowlark/PimSDKBridgeHelper.java
 *   ./dev play --java-host build/java-host
 *
 * The entrance is read from the system property pim.entrance (Puzzle when unset). With the system
 * property pim.videoFails set to true, every rewarded video fails to show and is answered with
 * "VideoFailed" instead of "VideoComplete", as when the advertisement network has nothing to show.
 */
public final class PimSDKBridgeHelper {
    private static final String RECEIVER = "Native";
    private static final long ADVERTISEMENT_MILLIS = 1500;
    private static final Map<String, String> TEXTS = new HashMap<>();
    private static float cash = 10f;

    static {
        TEXTS.put("10036", "使用炸弹消除周围的星星");
        TEXTS.put("10037", "使用转换改变全部星星的颜色");
        TEXTS.put("10043", "加载中 ");
        TEXTS.put("10044", "快乐计步 · 游戏中心");
        TEXTS.put("10046", "开始");
    }

    private PimSDKBridgeHelper() {}

    private static void say(String what) { System.out.println("[java host] " + what); }

    /** Answers an advertisement after it has "played". */
    private static void answerLater(String message) {
        Thread sdk = new Thread(() -> {
            try {
                Thread.sleep(ADVERTISEMENT_MILLIS);
            } catch (InterruptedException e) {
                return;
            }
            say("advertisement over: " + message);
            sendMessage(RECEIVER, message, "");
        }, "advertisement-sdk");
        sdk.setDaemon(true);
        sdk.start();
    }

    public static void backStep() { say("back to the pedometer screen"); }

    public static synchronized float getCash() { return cash; }

    public static synchronized float addCash(float amount) {
        cash += amount;
        say("cash " + (amount >= 0 ? "+" : "") + amount + " = " + cash);
        return cash;
    }

    public static void showInterstitialAd(String sceneName) {
        say("interstitial for " + sceneName);
        answerLater("InterstitialComplete");
    }

    public static void showRewardVideoAd(String sceneName) {
        if (Boolean.getBoolean("pim.videoFails")) {
            say("rewarded video for " + sceneName + ": none to show");
            answerLater("VideoFailed");
            return;
        }
        say("rewarded video for " + sceneName);
        answerLater("VideoComplete");
    }

    public static void reportEvent(String eventId, String param) { say("event " + eventId + " " + param); }

    public static void traceElementClick(String position, String title) { say("click " + position + " / " + title); }

    public static void tracePageExposure(String pageId, String pageTitle) { say("page " + pageId + " / " + pageTitle); }

    public static String getAppName() { return "Meadowlark"; }

    public static String getText(String key) { return TEXTS.getOrDefault(key, ""); }

    public static String getEntrance() { return System.getProperty("pim.entrance", "Puzzle"); }

    public static boolean onEnterFinish(boolean isFirstIn) {
        say("entrance open" + (isFirstIn ? " (first)" : ""));
        return true;
    }

    public static void recordTimes(int type) { say("play counted: " + type); }

    /** The module's entry for host messages; the module binds it when its bridge starts. */
    public static native void sendMessage(String receiver, String message, String argument);
}
