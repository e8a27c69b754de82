// The mono peer of the codec's tests: writes fixture streams with the real binary formatter,
// reads any stream and prints it as canonical text, and times the formatter for the benchmark.
// Built as Assembly-CSharp.exe so that its classes live in the game's library name.
//
//   mono Assembly-CSharp.exe write <dir>      fixture streams into <dir>
//   mono Assembly-CSharp.exe dump <file>      canonical text of the stream on standard output
//   mono Assembly-CSharp.exe bench <n> <reps> "encodeMBps decodeMBps bytes" for n records
using System;
using System.Collections;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public class saveGameSystem {
    [Serializable]
    public class saveStationInfo {
        public string chapterNumberAndName;
        public float saveStationPositionX, saveStationPositionY, saveStationPositionZ;
        public float saveStationRotationX, saveStationRotationY, saveStationRotationZ;
        public bool usePlayerCameraOrientation;
        public float playerCameraRotationX, playerCameraRotationY, playerCameraRotationZ;
        public float playerCameraPivotRotationX;
        public int saveStationScene;
        public bool isPlayerDriving;
        public string currentVehicleName;
        public int currentVehicleElementScene, currentVehicleElementID;
        public int id, saveNumber;
        public float playTime;
        public DateTime saveDate;
        public bool showSaveSlot, useRaycastToPlacePlayer, isCheckpointSave;
        public int checkpointID, checkpointSceneID;
        public bool savingGameToChangeScene, usedForAutoLoadSave;
    }
}

public class inputManager {
    [Serializable]
    public class multiAxes {
        public string axesName;
        public bool currentlyActive = true;
        public List<Axes> axes = new List<Axes>();
        public bool multiAxesEditPanelActive = true;
    }
    [Serializable]
    public class Axes {
        public string Name;
        public bool actionEnabled;
        public bool showActionInRebindPanel = true;
        public string keyButton;
        public int joystickButton;
        public int touchButtonPanelIndex, touchButtonIndex;
        public string touchButtonName, touchButtonPanel;
        public int currentTouchButtonIndex;
        public int key = 97;
    }
    public enum joystickButtons { A = 0, B = 1, RightTrigger = 15, None = -1 }
}

public class scanElementInfo {
    [Serializable]
    public class elementInfo {
        public string name, info;
        public bool read;
        public int id;
    }
}

[Serializable]
public class persistanceWeaponListBySaveSlotInfo {
    public int saveNumber;
    public List<persistanceWeaponListByPlayerInfo> playerWeaponList = new List<persistanceWeaponListByPlayerInfo>();
}
[Serializable]
public class persistanceWeaponListByPlayerInfo {
    public int playerID;
    public List<persistanceWeaponInfo> weaponList = new List<persistanceWeaponInfo>();
}
[Serializable]
public class persistanceWeaponInfo {
    public string Name;
    public int index;
    public bool isWeaponEnabled, isCurrentWeapon;
    public int remainingAmmo;
    public bool weaponUsesAttachment;
    public List<persistanceWeaponAttachmentPlaceInfo> weaponAttachmentPlaceList = new List<persistanceWeaponAttachmentPlaceInfo>();
}
[Serializable]
public class persistanceWeaponAttachmentPlaceInfo {
    public bool attachmentPlaceEnabled;
    public List<persistanceAttachmentInfo> attachmentList = new List<persistanceAttachmentInfo>();
}
[Serializable]
public class persistanceAttachmentInfo {
    public bool attachmentEnabled, attachmentActive;
}

[Serializable]
public class persistanceElementOnSceneInfo {
    public int elementScene, elementID;
    public bool elementActiveState;
    public float positionX;
    public List<float> floatValueStatList = new List<float>();
    public List<bool> boolValueStatList = new List<bool>();
    public List<string> nameList = new List<string>();
}

// Every primitive kind, array shape and null form the format has.
[Serializable]
public class allTypes {
    public bool b = true; public byte u8 = 200; public sbyte i8 = -100; public char c = '\u00e9';
    public char c3 = '\u20ac'; public decimal dec = -12.50m; public double d = Math.PI;
    public short i16 = -30000; public int i32 = -2000000000; public long i64 = -9000000000000000000;
    public float f = 1.5e-7f; public TimeSpan ts = TimeSpan.FromMilliseconds(-1234.5);
    public DateTime dtLocal = new DateTime(2024, 5, 6, 7, 8, 9, DateTimeKind.Local);
    public DateTime dtUtc = new DateTime(1999, 12, 31, 23, 59, 59, DateTimeKind.Utc);
    public DateTime dtNone = DateTime.MinValue;
    public ushort u16 = 65000; public uint u32 = 4000000000; public ulong u64 = 18000000000000000000;
    public string nothing = null;
    public string empty = "";
    public string shared = "shared text";
    public string sharedAgain;
    public string unicode = "Grüße \u4e16\u754c \ud83d\ude00 \"quoted\" \\ back";
    public string longText = new string('x', 70000) + "end";
    public bool[] bools = { true, false, true };
    public byte[] bytes = { 0, 1, 255 };
    public sbyte[] sbytes = { -128, 0, 127 };
    public char[] chars = { 'a', '\u00df', '\u4e16' };
    public decimal[] decimals = { 1m, -0.001m, 79228162514264337593543950335m };
    public double[] doubles = { 0.0, -0.0, double.NaN, double.PositiveInfinity, 1e308 };
    public short[] shorts = { short.MinValue, short.MaxValue };
    public int[] ints = { int.MinValue, 0, int.MaxValue };
    public long[] longs = { long.MinValue, long.MaxValue };
    public float[] floats = { float.Epsilon, float.MaxValue, float.NegativeInfinity };
    public TimeSpan[] spans = { TimeSpan.Zero, TimeSpan.MaxValue };
    public DateTime[] dates = { DateTime.MaxValue, new DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind.Utc) };
    public ushort[] ushorts = { 0, ushort.MaxValue };
    public uint[] uints = { 0, uint.MaxValue };
    public ulong[] ulongs = { 0, ulong.MaxValue };
    public int[] emptyInts = new int[0];
    public string[] strings;
    public object[] objects;
    public int[][] jagged = { new int[] { 1, 2 }, null, new int[0] };
    public int[,] rectangular = { { 1, 2, 3 }, { 4, 5, 6 } };
    public string[,] rectangularStrings = { { "a", null }, { "a", "b" } };
    public scanElementInfo.elementInfo[] records;
    public List<int> emptyList = new List<int>();
    public List<string> nullList = null;
    public List<List<int>> nestedLists = new List<List<int>> { new List<int> { 1 }, new List<int>() };
    public inputManager.joystickButtons button = inputManager.joystickButtons.RightTrigger;
    public object boxed = 42;
    public scanElementInfo.elementInfo sameRecordA, sameRecordB;

    public allTypes() {
        sharedAgain = shared;
        strings = new string[] { "one", null, null, shared, "one" };
        var runOfNulls = new object[300];
        runOfNulls[299] = "last";
        objects = new object[] { 1, "two", 3.0, null, runOfNulls, new int[] { 7 }, 'z', true };
        var rec = new scanElementInfo.elementInfo { name = "n", info = "i", read = true, id = 3 };
        records = new scanElementInfo.elementInfo[] { rec, null, rec };
        sameRecordA = rec;
        sameRecordB = rec;
    }
}

// The benchmark's save-like record: ints, floats, strings and a nested list.
[Serializable]
public class benchItem {
    public int id; public float value; public bool flag;
}
[Serializable]
public class benchRecord {
    public int id; public string name; public float x, y, z; public string category;
    public bool active; public int count;
    public List<benchItem> items = new List<benchItem>();
}

public static class Peer {
    public static int Main(string[] args) {
        if (args.Length >= 2 && args[0] == "write") return WriteFixtures(args[1]);
        if (args.Length >= 2 && args[0] == "dump") {
            var stream = File.ReadAllBytes(args[1]);
            object root = new BinaryFormatter().Deserialize(new MemoryStream(stream));
            var dumper = new Dumper();
            dumper.Dump(root, 0, "");
            var stdout = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
            stdout.Write(dumper.Text.ToString());
            stdout.Flush();
            return 0;
        }
        if (args.Length >= 3 && args[0] == "bench") return Bench(int.Parse(args[1]), int.Parse(args[2]));
        Console.Error.WriteLine("usage: write <dir> | dump <file> | bench <records> <repetitions>");
        return 2;
    }

    static void Save(string dir, string name, object root) {
        using (var file = File.Create(Path.Combine(dir, name)))
            new BinaryFormatter().Serialize(file, root);
    }

    static float F(int i, float scale) { return i * scale + 0.25f; }

    static int WriteFixtures(string dir) {
        // Master slot list: records appended in save order; capacity 4 with 3 in use.
        var slots = new List<saveGameSystem.saveStationInfo>();
        for (int i = 0; i < 3; i++) {
            slots.Add(new saveGameSystem.saveStationInfo {
                chapterNumberAndName = i == 1 ? null : "Chapter " + (i + 1) + " - The Dam",
                saveStationPositionX = F(i, 10.5f), saveStationPositionY = F(i, -2f), saveStationPositionZ = 123.456f,
                saveStationRotationX = 0f, saveStationRotationY = 359.9f, saveStationRotationZ = 90f,
                usePlayerCameraOrientation = i % 2 == 0,
                playerCameraRotationX = 1f, playerCameraRotationY = 2f, playerCameraRotationZ = 3f,
                playerCameraPivotRotationX = -15.5f, saveStationScene = 2 + i,
                isPlayerDriving = i == 2, currentVehicleName = i == 2 ? "Buggy" : "",
                currentVehicleElementScene = i == 2 ? 3 : -1, currentVehicleElementID = i == 2 ? 17 : -1,
                id = 10 + i, saveNumber = i, playTime = 3600.5f * i,
                saveDate = new DateTime(2024, 3, 1 + i, 12, 30, 15, DateTimeKind.Local).AddTicks(1234567),
                showSaveSlot = i != 1, useRaycastToPlacePlayer = true, isCheckpointSave = i == 1,
                checkpointID = i == 1 ? 4 : -1, checkpointSceneID = 2, savingGameToChangeScene = false,
                usedForAutoLoadSave = false });
        }
        Save(dir, "masterSlotList.nrbf", slots);

        // Key-binding file: groups of actions; null touch names, shared key names.
        var groups = new List<inputManager.multiAxes>();
        string[] groupNames = { "Movements", "Weapons", "Empty Group" };
        for (int g = 0; g < groupNames.Length; g++) {
            var group = new inputManager.multiAxes { axesName = groupNames[g] };
            int actions = g == 2 ? 0 : 3 + g;
            for (int a = 0; a < actions; a++) {
                group.axes.Add(new inputManager.Axes {
                    Name = groupNames[g] + " action " + a, actionEnabled = a != 1,
                    keyButton = a == 0 ? "Space" : "A", joystickButton = a == 2 ? -1 : a,
                    touchButtonPanelIndex = a, touchButtonIndex = a * 2, key = a == 0 ? 32 : 97 });
            }
            groups.Add(group);
        }
        Save(dir, "keyBindings.nrbf", groups);

        // Scanner database: five entries in a list of capacity 8.
        var scanned = new List<scanElementInfo.elementInfo>();
        for (int i = 0; i < 5; i++)
            scanned.Add(new scanElementInfo.elementInfo { name = "Element " + i, info = i == 3 ? null : "Info about " + i, read = i % 2 == 1, id = i + 1 });
        Save(dir, "scannerDatabase.nrbf", scanned);

        // A save section with lists three levels deep.
        var weaponSlots = new List<persistanceWeaponListBySaveSlotInfo>();
        for (int s = 0; s < 2; s++) {
            var slot = new persistanceWeaponListBySaveSlotInfo { saveNumber = s };
            var player = new persistanceWeaponListByPlayerInfo { playerID = 0 };
            for (int w = 0; w < 2 + s; w++) {
                var weapon = new persistanceWeaponInfo { Name = "Weapon " + w, index = w, isWeaponEnabled = true,
                    isCurrentWeapon = w == 0, remainingAmmo = 30 * w, weaponUsesAttachment = w == 1 };
                if (w == 1) {
                    var place = new persistanceWeaponAttachmentPlaceInfo { attachmentPlaceEnabled = true };
                    place.attachmentList.Add(new persistanceAttachmentInfo { attachmentEnabled = true, attachmentActive = false });
                    place.attachmentList.Add(new persistanceAttachmentInfo { attachmentEnabled = false, attachmentActive = true });
                    weapon.weaponAttachmentPlaceList.Add(place);
                }
                player.weaponList.Add(weapon);
            }
            slot.playerWeaponList.Add(player);
            weaponSlots.Add(slot);
        }
        Save(dir, "weaponSection.nrbf", weaponSlots);

        // Lists of floats, booleans and strings.
        var elements = new List<persistanceElementOnSceneInfo>();
        for (int i = 0; i < 2; i++) {
            var e = new persistanceElementOnSceneInfo { elementScene = 1, elementID = i, elementActiveState = i == 0, positionX = -7.25f };
            for (int k = 0; k < 5 * i; k++) { e.floatValueStatList.Add(k * 0.5f); e.boolValueStatList.Add(k % 3 == 0); e.nameList.Add(k == 2 ? null : "stat " + (k % 2)); }
            elements.Add(e);
        }
        Save(dir, "elementsSection.nrbf", elements);

        Save(dir, "allTypes.nrbf", new allTypes());
        return 0;
    }

    static List<benchRecord> BenchData(int n) {
        var list = new List<benchRecord>(n);
        for (int i = 0; i < n; i++) {
            var r = new benchRecord { id = i, name = "Record number " + i, x = i * 0.5f, y = -i, z = 3.25f,
                category = "category " + (i % 7), active = i % 2 == 0, count = i * 3 };
            for (int k = 0; k < 3; k++) r.items.Add(new benchItem { id = k, value = k * 1.5f + i, flag = k == 1 });
            list.Add(r);
        }
        return list;
    }

    static int Bench(int n, int reps) {
        var data = BenchData(n);
        var formatter = new BinaryFormatter();
        byte[] bytes = null;
        var warm = new MemoryStream();
        formatter.Serialize(warm, data);
        formatter.Deserialize(new MemoryStream(warm.ToArray()));
        var watch = Stopwatch.StartNew();
        for (int r = 0; r < reps; r++) {
            var ms = new MemoryStream();
            formatter.Serialize(ms, data);
            bytes = ms.ToArray();
        }
        double encodeSeconds = watch.Elapsed.TotalSeconds;
        watch = Stopwatch.StartNew();
        for (int r = 0; r < reps; r++) formatter.Deserialize(new MemoryStream(bytes));
        double decodeSeconds = watch.Elapsed.TotalSeconds;
        double mb = bytes.Length * (double)reps / 1e6;
        Console.WriteLine(string.Format(CultureInfo.InvariantCulture, "{0:F3} {1:F3} {2}", mb / encodeSeconds, mb / decodeSeconds, bytes.Length));
        return 0;
    }
}

// Canonical text of a deserialized graph; the C++ tests print their graphs the same way.
// Class instances and arrays are numbered in first-visit order; a second visit prints "Ref #n".
class Dumper {
    public StringBuilder Text = new StringBuilder();
    Dictionary<object, int> seen = new Dictionary<object, int>(new IdentityComparer());

    class IdentityComparer : IEqualityComparer<object> {
        public new bool Equals(object a, object b) { return ReferenceEquals(a, b); }
        public int GetHashCode(object o) { return System.Runtime.CompilerServices.RuntimeHelpers.GetHashCode(o); }
    }

    void Line(int indent, string prefix, string text) {
        Text.Append(' ', indent * 2).Append(prefix).Append(text).Append('\n');
    }

    static string Quote(string s) {
        var b = new StringBuilder("\"");
        foreach (char ch in s) {
            if (ch < 0x20 || ch > 0x7e || ch == '"' || ch == '\\') b.Append("\\u").Append(((int)ch).ToString("X4"));
            else b.Append(ch);
        }
        return b.Append('"').ToString();
    }

    static string Primitive(object o) {
        var inv = CultureInfo.InvariantCulture;
        switch (Type.GetTypeCode(o.GetType())) {
            case TypeCode.Boolean: return "Boolean " + ((bool)o ? "true" : "false");
            case TypeCode.Single: return "Single 0x" + BitConverter.ToInt32(BitConverter.GetBytes((float)o), 0).ToString("X8");
            case TypeCode.Double: return "Double 0x" + BitConverter.DoubleToInt64Bits((double)o).ToString("X16");
            case TypeCode.Char: return "Char 0x" + ((int)(char)o).ToString("X4");
            case TypeCode.Decimal: return "Decimal " + ((decimal)o).ToString(inv);
            case TypeCode.DateTime: { var d = (DateTime)o; return "DateTime " + d.Ticks.ToString(inv) + " kind " + (int)d.Kind; }
            case TypeCode.Object:
                if (o is TimeSpan) return "TimeSpan " + ((TimeSpan)o).Ticks.ToString(inv);
                return null;
            case TypeCode.String: return null;
            default: return o.GetType().Name + " " + Convert.ToString(o, inv);
        }
    }

    public void Dump(object o, int indent, string prefix) {
        if (o == null) { Line(indent, prefix, "null"); return; }
        if (o is string) { Line(indent, prefix, "String " + Quote((string)o)); return; }
        var type = o.GetType();
        if (type.IsEnum) { Line(indent, prefix, "Enum " + type.FullName + " " + Convert.ToInt64(o).ToString(CultureInfo.InvariantCulture)); return; }
        string p = Primitive(o);
        if (p != null) { Line(indent, prefix, p); return; }
        int id;
        if (seen.TryGetValue(o, out id)) { Line(indent, prefix, "Ref #" + id); return; }
        id = seen.Count + 1;
        seen[o] = id;
        if (o is Array) {
            var array = (Array)o;
            var lengths = new List<string>();
            for (int r = 0; r < array.Rank; r++) lengths.Add(array.GetLength(r).ToString(CultureInfo.InvariantCulture));
            Line(indent, prefix, "Array " + type.GetElementType().FullName + " [" + string.Join(",", lengths) + "] #" + id);
            foreach (object element in array) Dump(element, indent + 1, "");
            return;
        }
        Line(indent, prefix, "Class " + type.FullName + " #" + id);
        foreach (MemberInfo m in FormatterServices.GetSerializableMembers(type)) {
            var field = (FieldInfo)m;
            Dump(field.GetValue(o), indent + 1, field.Name + ": ");
        }
    }
}
