// The declaration sheets library starts with its first model file.
