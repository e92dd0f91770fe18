package com.orchard.meadowlark;

import java.util.ArrayList;
import java.util.List;

/**
 * The host's helper class as the tests play it: it records every call with its arguments, answers
 * with values the test chose, and throws from the method the test names.
 */
public final class PimSDKBridgeHelper {
    private static final List<String> calls = new ArrayList<>();

    public static float cash;
    public static String appName = "";
    public static String text = "";
    public static String entrance = "";
    public static boolean enterAnswer;
    /** The name of the method that throws, or empty. */
    public static String throwing = "";

    private PimSDKBridgeHelper() {}

    private static void record(String method, String arguments) {
        calls.add(method + "(" + arguments + ")");
        if (method.equals(throwing)) throw new IllegalStateException("host failure in " + method);
    }

    public static void backStep() { record("backStep", ""); }

    public static float getCash() {
        record("getCash", "");
        return cash;
    }

    public static float addCash(float amount) {
        record("addCash", Float.toString(amount));
        cash += amount;
        return cash;
    }

    public static void showInterstitialAd(String sceneName) { record("showInterstitialAd", sceneName); }

    public static void showRewardVideoAd(String sceneName) { record("showRewardVideoAd", sceneName); }

    public static void reportEvent(String eventId, String param) { record("reportEvent", eventId + "|" + param); }

    public static void traceElementClick(String position, String title) {
        record("traceElementClick", position + "|" + title);
    }

    public static void tracePageExposure(String pageId, String pageTitle) {
        record("tracePageExposure", pageId + "|" + pageTitle);
    }

    public static String getAppName() {
        record("getAppName", "");
        return appName;
    }

    public static String getText(String key) {
        record("getText", key);
        return text;
    }

    public static String getEntrance() {
        record("getEntrance", "");
        return entrance;
    }

    public static boolean onEnterFinish(boolean isFirstIn) {
        record("onEnterFinish", Boolean.toString(isFirstIn));
        return enterAnswer;
    }

    public static void recordTimes(int type) { record("recordTimes", Integer.toString(type)); }

    /** Delivers a message to the module; the module registers this method when its bridge starts. */
    public static native void sendMessage(String receiver, String message, String argument);

    /** Sends a message from a thread of the host's own, as an advertisement SDK would. */
    public static void sendFromAnotherThread(String receiver, String message, String argument)
            throws InterruptedException {
        Thread sender = new Thread(() -> sendMessage(receiver, message, argument), "host-sdk");
        sender.start();
        sender.join();
    }

    /** The calls since the last time asked, one per line. */
    public static String takeCalls() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    /** Back to a host that answers neutrally and throws nothing. */
    public static void reset() {
        calls.clear();
        cash = 0;
        appName = "";
        text = "";
        entrance = "";
        enterAnswer = false;
        throwing = "";
    }
}
