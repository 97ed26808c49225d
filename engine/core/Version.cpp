namespace engine {
const char* VersionText()
{
    return "tidytables engine 0.1";
}
} // namespace engine
