// Facts about the device. Defaults are read from the machine once (memory from /proc/meminfo,
// processors, CPU frequency, model and host name, operating system); every value can be set, so
// tests and the launcher can play a given device (a low-end phone: 3072 MB, 4 cores).
// Overrides stay until `resetOverrides`. Thread-safe.
#pragma once

#include <string>

namespace engine {

class SystemInfo {
  public:
    // Total memory in MB (MemTotal in kB / 1024).
    static int systemMemorySize();
    static void setSystemMemorySize(int megabytes);
    static int processorCount();
    static void setProcessorCount(int count);
    // MHz; 0 when the machine does not say.
    static int processorFrequency();
    static void setProcessorFrequency(int megahertz);
    static std::string processorType();
    static void setProcessorType(std::string type);
    static std::string deviceModel();
    static void setDeviceModel(std::string model);
    static std::string deviceName();
    static void setDeviceName(std::string name);
    static std::string operatingSystem();
    static void setOperatingSystem(std::string text);
    // Graphics memory in MB and device name; headless runs report 0 and "Headless".
    static int graphicsMemorySize();
    static void setGraphicsMemorySize(int megabytes);
    static std::string graphicsDeviceName();
    static void setGraphicsDeviceName(std::string name);

    // Back to the machine's values.
    static void resetOverrides();
};

}  // namespace engine
