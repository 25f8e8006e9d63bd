// Prints the sandbox's seeded account as shell assignments, so the client built by the run
// command offers exactly the account the sandbox accepts.
import { readSettings } from '../../sandbox/src/settings';

const quote = (value: string) => `'${value.replaceAll("'", `'\\''`)}'`;
const { user } = readSettings();
console.log(`TEST_ACCOUNT_EMAIL=${quote(user.email)}`);
console.log(`TEST_ACCOUNT_PASSWORD=${quote(user.password)}`);
