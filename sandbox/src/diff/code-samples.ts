// Source files the generated diffs are cut from: one module per language, a few blocks that
// a change can add, and identifier renames a refactoring might make.

export interface CodeSample {
  language: string;
  /** Paths a file of this kind lives at; a diff takes one. */
  paths: string[];
  base: string;
  extras: string[];
  renames: [string, string][];
  /** A line that starts a section (function, type, block) for hunk headers. */
  section: RegExp;
}

const typescript: CodeSample = {
  language: 'typescript',
  paths: [
    'src/payments/gateway-client.ts',
    'src/payments/retry-policy.ts',
    'src/orders/checkout-service.ts',
    'src/api/routes/invoices.ts',
    'src/shared/http/request-signer.ts',
  ],
  base: `import { createHmac } from 'node:crypto';
import type { Logger } from '../shared/logger';
import { HttpError, isRetryable } from '../shared/http/errors';

export interface GatewayOptions {
  baseUrl: string;
  apiKey: string;
  timeoutMs: number;
  maxAttempts: number;
}

export interface ChargeRequest {
  orderId: string;
  amountMinor: number;
  currency: 'EUR' | 'USD' | 'GBP';
  customerRef: string;
}

export class GatewayClient {
  constructor(
    private readonly options: GatewayOptions,
    private readonly logger: Logger,
  ) {}

  async charge(request: ChargeRequest): Promise<string> {
    const body = JSON.stringify(request);
    let attempt = 0;
    while (true) {
      attempt += 1;
      try {
        const response = await this.post('/v2/charges', body);
        return response.chargeId;
      } catch (error) {
        if (!isRetryable(error) || attempt >= this.options.maxAttempts) throw error;
        const delay = Math.min(200 * 2 ** attempt, 5_000);
        this.logger.warn('charge failed, retrying', { orderId: request.orderId, attempt, delay });
        await new Promise((resolve) => setTimeout(resolve, delay));
      }
    }
  }

  private async post(path: string, body: string): Promise<{ chargeId: string }> {
    const signature = createHmac('sha256', this.options.apiKey).update(body).digest('hex');
    const response = await fetch(\`\${this.options.baseUrl}\${path}\`, {
      method: 'POST',
      headers: { 'content-type': 'application/json', 'x-signature': signature },
      body,
      signal: AbortSignal.timeout(this.options.timeoutMs),
    });
    if (!response.ok) throw new HttpError(response.status, await response.text());
    return (await response.json()) as { chargeId: string };
  }
}
`,
  extras: [
    `  /** Refunds part or all of a settled charge. */
  async refund(chargeId: string, amountMinor: number): Promise<void> {
    const body = JSON.stringify({ chargeId, amountMinor });
    await this.post('/v2/refunds', body);
    this.logger.info('refund issued', { chargeId, amountMinor });
  }
`,
    `    if (request.amountMinor <= 0) {
      throw new RangeError(\`Refusing to charge \${request.amountMinor} for order \${request.orderId}\`);
    }
`,
    `// Idempotency keys let the gateway drop a retried charge it has already settled.
const idempotencyKey = (orderId: string, attempt: number) => \`\${orderId}:\${attempt}\`;
`,
  ],
  renames: [
    ['maxAttempts', 'retryLimit'],
    ['customerRef', 'customerId'],
    ['timeoutMs', 'requestTimeoutMs'],
  ],
  section:
    /^\s*(export\s+)?(async\s+)?(function|class|interface|type)\b|^\s*(private |public |protected )?(async )?\w+\([^)]*\)[^;]*\{$/,
};

const tsx: CodeSample = {
  language: 'typescript',
  paths: [
    'src/components/InvoiceTable.tsx',
    'src/screens/checkout/PaymentStep.tsx',
    'src/components/StatusBadge.tsx',
  ],
  base: `import { useMemo, useState } from 'react';
import { formatMoney } from '../format/money';
import type { Invoice } from '../api/types';

interface InvoiceTableProps {
  invoices: Invoice[];
  onOpen: (invoice: Invoice) => void;
}

type SortKey = 'issuedAt' | 'total' | 'customer';

export function InvoiceTable({ invoices, onOpen }: InvoiceTableProps) {
  const [sortKey, setSortKey] = useState<SortKey>('issuedAt');

  const rows = useMemo(() => {
    const sorted = [...invoices];
    sorted.sort((a, b) => {
      if (sortKey === 'total') return b.totalMinor - a.totalMinor;
      if (sortKey === 'customer') return a.customer.localeCompare(b.customer);
      return b.issuedAt.localeCompare(a.issuedAt);
    });
    return sorted;
  }, [invoices, sortKey]);

  return (
    <table className="invoice-table">
      <thead>
        <tr>
          <th onClick={() => setSortKey('customer')}>Customer</th>
          <th onClick={() => setSortKey('issuedAt')}>Issued</th>
          <th onClick={() => setSortKey('total')}>Total</th>
        </tr>
      </thead>
      <tbody>
        {rows.map((invoice) => (
          <tr key={invoice.id} onClick={() => onOpen(invoice)}>
            <td>{invoice.customer}</td>
            <td>{new Date(invoice.issuedAt).toLocaleDateString()}</td>
            <td className="numeric">{formatMoney(invoice.totalMinor, invoice.currency)}</td>
          </tr>
        ))}
      </tbody>
    </table>
  );
}
`,
  extras: [
    `  if (invoices.length === 0) {
    return <p className="empty">No invoices have been issued yet.</p>;
  }

`,
    `            <td>
              <StatusBadge status={invoice.status} />
            </td>
`,
  ],
  renames: [
    ['sortKey', 'sortBy'],
    ['onOpen', 'onSelect'],
  ],
  section: /^\s*(export\s+)?(function|const|interface|type)\b/,
};

const go: CodeSample = {
  language: 'go',
  paths: [
    'internal/billing/worker.go',
    'internal/billing/invoice_store.go',
    'cmd/billing-worker/main.go',
    'internal/ledger/reconcile.go',
  ],
  base: `package billing

import (
	"context"
	"errors"
	"fmt"
	"time"

	"github.com/brindlecove/orbisco-billing/internal/ledger"
)

// ErrAlreadySettled is returned when an invoice was settled by another worker.
var ErrAlreadySettled = errors.New("invoice already settled")

type Worker struct {
	store    InvoiceStore
	ledger   *ledger.Client
	interval time.Duration
	batch    int
}

func NewWorker(store InvoiceStore, client *ledger.Client) *Worker {
	return &Worker{store: store, ledger: client, interval: 30 * time.Second, batch: 50}
}

func (w *Worker) Run(ctx context.Context) error {
	ticker := time.NewTicker(w.interval)
	defer ticker.Stop()
	for {
		select {
		case <-ctx.Done():
			return ctx.Err()
		case <-ticker.C:
			if err := w.settleDue(ctx); err != nil {
				return fmt.Errorf("settle due invoices: %w", err)
			}
		}
	}
}

func (w *Worker) settleDue(ctx context.Context) error {
	invoices, err := w.store.Due(ctx, w.batch)
	if err != nil {
		return err
	}
	for _, invoice := range invoices {
		if err := w.ledger.Post(ctx, invoice.ID, invoice.TotalMinor); err != nil {
			if errors.Is(err, ErrAlreadySettled) {
				continue
			}
			return err
		}
		invoice.SettledAt = time.Now().UTC()
		if err := w.store.Save(ctx, invoice); err != nil {
			return err
		}
	}
	return nil
}
`,
  extras: [
    `	if len(invoices) == 0 {
		return nil
	}
`,
    `// Stats reports how many invoices the worker settled since it started.
func (w *Worker) Stats() (settled int, failed int) {
	return w.settled, w.failed
}
`,
  ],
  renames: [
    ['settleDue', 'settlePending'],
    ['batch', 'batchSize'],
  ],
  section: /^(func|type|var|const)\b/,
};

const rust: CodeSample = {
  language: 'rust',
  paths: ['src/journal.rs', 'src/accounts/balance.rs', 'src/import/csv.rs', 'src/main.rs'],
  base: `use std::collections::BTreeMap;

use serde::{Deserialize, Serialize};
use thiserror::Error;

#[derive(Debug, Error)]
pub enum JournalError {
    #[error("entry {0} does not balance: {1} != 0")]
    Unbalanced(u64, i64),
    #[error("unknown account {0}")]
    UnknownAccount(String),
}

#[derive(Debug, Clone, Serialize, Deserialize)]
pub struct Posting {
    pub account: String,
    pub amount_minor: i64,
}

#[derive(Debug, Default)]
pub struct Journal {
    balances: BTreeMap<String, i64>,
    next_entry: u64,
}

impl Journal {
    pub fn open(&mut self, account: &str) {
        self.balances.entry(account.to_owned()).or_insert(0);
    }

    pub fn post(&mut self, postings: &[Posting]) -> Result<u64, JournalError> {
        let total: i64 = postings.iter().map(|p| p.amount_minor).sum();
        if total != 0 {
            return Err(JournalError::Unbalanced(self.next_entry, total));
        }
        for posting in postings {
            let balance = self
                .balances
                .get_mut(&posting.account)
                .ok_or_else(|| JournalError::UnknownAccount(posting.account.clone()))?;
            *balance += posting.amount_minor;
        }
        self.next_entry += 1;
        Ok(self.next_entry)
    }

    pub fn balance(&self, account: &str) -> Option<i64> {
        self.balances.get(account).copied()
    }
}
`,
  extras: [
    `    /// Every account with a balance other than zero, in account order.
    pub fn open_balances(&self) -> impl Iterator<Item = (&str, i64)> {
        self.balances
            .iter()
            .filter(|(_, amount)| **amount != 0)
            .map(|(account, amount)| (account.as_str(), *amount))
    }
`,
    `        if postings.is_empty() {
            return Ok(self.next_entry);
        }
`,
  ],
  renames: [
    ['amount_minor', 'cents'],
    ['next_entry', 'entry_seq'],
  ],
  section: /^\s*(pub\s+)?(fn|struct|enum|impl|trait|mod)\b/,
};

const python: CodeSample = {
  language: 'python',
  paths: [
    'tidewatch/collectors/tide_gauge.py',
    'tidewatch/alerts.py',
    'tidewatch/storage/timeseries.py',
  ],
  base: `from __future__ import annotations

import logging
from dataclasses import dataclass
from datetime import datetime, timedelta, timezone

import httpx

log = logging.getLogger(__name__)

SURGE_THRESHOLD_M = 0.75


@dataclass(frozen=True)
class Reading:
    station: str
    observed_at: datetime
    level_m: float


class TideGaugeCollector:
    def __init__(self, base_url: str, stations: list[str], timeout: float = 10.0) -> None:
        self._client = httpx.Client(base_url=base_url, timeout=timeout)
        self._stations = stations

    def collect(self, since: datetime | None = None) -> list[Reading]:
        since = since or datetime.now(timezone.utc) - timedelta(hours=1)
        readings: list[Reading] = []
        for station in self._stations:
            response = self._client.get(f"/stations/{station}/levels", params={"since": since.isoformat()})
            response.raise_for_status()
            for row in response.json()["levels"]:
                readings.append(
                    Reading(
                        station=station,
                        observed_at=datetime.fromisoformat(row["t"]),
                        level_m=float(row["v"]),
                    )
                )
        log.info("collected %d readings from %d stations", len(readings), len(self._stations))
        return readings


def surges(readings: list[Reading], predicted: dict[str, float]) -> list[Reading]:
    return [r for r in readings if r.level_m - predicted.get(r.station, 0.0) > SURGE_THRESHOLD_M]
`,
  extras: [
    `    def close(self) -> None:
        """Releases the pooled connections of the HTTP client."""
        self._client.close()
`,
    `        if not self._stations:
            log.warning("no stations configured; nothing to collect")
            return []
`,
  ],
  renames: [
    ['level_m', 'height_m'],
    ['SURGE_THRESHOLD_M', 'SURGE_MARGIN_M'],
  ],
  section: /^\s*(def|class|async def)\b/,
};

const sql: CodeSample = {
  language: 'sql',
  paths: [
    'migrations/0042_invoice_settlements.sql',
    'migrations/0043_customer_indexes.sql',
    'db/views/open_invoices.sql',
  ],
  base: `-- Settlements record when the ledger accepted an invoice.
CREATE TABLE invoice_settlements (
    id            BIGSERIAL PRIMARY KEY,
    invoice_id    BIGINT      NOT NULL REFERENCES invoices (id) ON DELETE CASCADE,
    ledger_entry  BIGINT      NOT NULL,
    amount_minor  BIGINT      NOT NULL CHECK (amount_minor > 0),
    currency      CHAR(3)     NOT NULL,
    settled_at    TIMESTAMPTZ NOT NULL DEFAULT now()
);

CREATE UNIQUE INDEX invoice_settlements_invoice_id_key
    ON invoice_settlements (invoice_id);

CREATE INDEX invoice_settlements_settled_at_idx
    ON invoice_settlements (settled_at DESC);

CREATE VIEW overdue_invoices AS
SELECT i.id,
       i.customer_id,
       i.total_minor,
       i.due_on,
       now()::date - i.due_on AS days_overdue
  FROM invoices i
  LEFT JOIN invoice_settlements s ON s.invoice_id = i.id
 WHERE s.id IS NULL
   AND i.due_on < now()::date;
`,
  extras: [
    `
COMMENT ON TABLE invoice_settlements IS 'One row per invoice the ledger has settled.';
`,
    `   AND i.voided_at IS NULL
`,
  ],
  renames: [
    ['ledger_entry', 'ledger_entry_id'],
    ['overdue_invoices', 'invoices_overdue'],
  ],
  section: /^(CREATE|ALTER|DROP)\b/,
};

const yaml: CodeSample = {
  language: 'yaml',
  paths: [
    '.github/workflows/ci.yml',
    'deploy/k8s/api-deployment.yaml',
    'deploy/helm/values-production.yaml',
  ],
  base: `name: ci

on:
  push:
    branches: [main]
  pull_request:

concurrency:
  group: ci-\${{ github.ref }}
  cancel-in-progress: true

jobs:
  test:
    runs-on: ubuntu-24.04
    timeout-minutes: 20
    services:
      postgres:
        image: postgres:16
        env:
          POSTGRES_PASSWORD: postgres
        ports: ['5432:5432']
    steps:
      - uses: actions/checkout@v4
      - uses: actions/setup-node@v4
        with:
          node-version: 20
          cache: npm
      - run: npm ci
      - run: npm run lint
      - run: npm test -- --coverage
        env:
          DATABASE_URL: postgres://postgres:postgres@localhost:5432/orbisco_test

  build-image:
    needs: test
    if: github.ref == 'refs/heads/main'
    runs-on: ubuntu-24.04
    steps:
      - uses: actions/checkout@v4
      - run: docker build -t registry.brindlecove.dev/orbisco:\${{ github.sha }} .
      - run: docker push registry.brindlecove.dev/orbisco:\${{ github.sha }}
`,
  extras: [
    `      - run: npm run typecheck
`,
    `      - uses: actions/upload-artifact@v4
        with:
          name: coverage
          path: coverage/
`,
  ],
  renames: [
    ['ubuntu-24.04', 'ubuntu-22.04'],
    ['timeout-minutes: 20', 'timeout-minutes: 30'],
  ],
  section: /^\S[^:]*:\s*$|^ {2}[\w-]+:\s*$/,
};

const css: CodeSample = {
  language: 'css',
  paths: ['src/styles/invoice-table.css', 'src/styles/layout.css'],
  base: `.invoice-table {
  width: 100%;
  border-collapse: collapse;
  font-variant-numeric: tabular-nums;
}

.invoice-table th {
  position: sticky;
  top: 0;
  padding: 8px 12px;
  background: var(--surface-2);
  color: var(--text-secondary);
  font-weight: 500;
  text-align: left;
  cursor: pointer;
}

.invoice-table td {
  padding: 10px 12px;
  border-bottom: 1px solid var(--border-subtle);
}

.invoice-table tr:hover td {
  background: var(--surface-hover);
}

.invoice-table .numeric {
  text-align: right;
}

.empty {
  padding: 48px 0;
  color: var(--text-muted);
  text-align: center;
}
`,
  extras: [
    `
@media (max-width: 720px) {
  .invoice-table th:nth-child(2),
  .invoice-table td:nth-child(2) {
    display: none;
  }
}
`,
    `  transition: background-color 120ms ease-out;
`,
  ],
  renames: [
    ['--surface-2', '--surface-raised'],
    ['10px 12px', '12px 16px'],
  ],
  section: /^[.#@a-z][^{]*\{$/,
};

const markdown: CodeSample = {
  language: 'markdown',
  paths: ['README.md', 'docs/deploying.md', 'docs/architecture.md', 'CHANGELOG.md'],
  base: `# Orbisco

Orbisco takes payments for Brindlecove storefronts: it creates checkouts, charges cards
through the gateway and hands settled invoices to the ledger.

## Running locally

1. Start the database: \`docker compose up -d postgres\`
2. Install dependencies: \`npm ci\`
3. Apply migrations: \`npm run db:migrate\`
4. Start the API: \`npm run dev\`

The API listens on port 8080. Set \`GATEWAY_BASE_URL\` to the sandbox gateway while developing.

## Deploying

Every merge to \`main\` builds an image and deploys it to **staging**. Production deploys are
started by hand from Vantor Tarnhold once staging has been healthy for an hour.

## Configuration

| Variable | Meaning |
|---|---|
| \`DATABASE_URL\` | Postgres connection string |
| \`GATEWAY_API_KEY\` | key for the payment gateway |
| \`LOG_LEVEL\` | one of debug, info, warn, error |
`,
  extras: [
    `
> **Note:** refunds are only possible within 180 days of the original charge.
`,
    `| \`RETRY_LIMIT\` | attempts per charge before giving up |
`,
  ],
  renames: [
    ['for an hour', 'for two hours'],
    ['port 8080', 'port 3000'],
  ],
  section: /^#{1,6} /,
};

const json: CodeSample = {
  language: 'json',
  paths: ['package.json', 'tsconfig.json', 'config/feature-flags.json'],
  base: `{
  "name": "@brindlecove/orbisco",
  "version": "3.14.2",
  "private": true,
  "type": "module",
  "scripts": {
    "dev": "tsx watch src/main.ts",
    "build": "tsc -p tsconfig.build.json",
    "lint": "eslint . --max-warnings 0",
    "test": "vitest run",
    "db:migrate": "node scripts/migrate.mjs"
  },
  "dependencies": {
    "fastify": "^4.28.1",
    "pg": "^8.12.0",
    "pino": "^9.3.2",
    "zod": "^3.23.8"
  },
  "devDependencies": {
    "@types/node": "^20.14.10",
    "eslint": "^9.7.0",
    "tsx": "^4.16.2",
    "typescript": "^5.5.3",
    "vitest": "^2.0.3"
  }
}
`,
  extras: [
    `    "typecheck": "tsc --noEmit",
`,
    `    "undici": "^6.19.2",
`,
  ],
  renames: [
    ['3.14.2', '3.15.0'],
    ['^4.28.1', '^4.28.2'],
  ],
  section: /^\s*"[\w-]+": \{$/,
};

const toml: CodeSample = {
  language: 'toml',
  paths: ['Cargo.toml', 'pyproject.toml', 'config/ledger.toml'],
  base: `[package]
name = "ledgerline"
version = "0.9.4"
edition = "2021"
rust-version = "1.78"

[dependencies]
serde = { version = "1.0", features = ["derive"] }
serde_json = "1.0"
thiserror = "1.0"
tokio = { version = "1.38", features = ["macros", "rt-multi-thread"] }
tracing = "0.1"

[dev-dependencies]
proptest = "1.4"

[profile.release]
lto = "thin"
codegen-units = 1
`,
  extras: [
    `csv = "1.3"
`,
    `
[features]
default = []
postgres = []
`,
  ],
  renames: [
    ['0.9.4', '0.10.0'],
    ['"1.38"', '"1.39"'],
  ],
  section: /^\[/,
};

const shell: CodeSample = {
  language: 'shell',
  paths: ['scripts/deploy.sh', 'scripts/backup-db.sh', 'bin/rotate-logs'],
  base: `#!/usr/bin/env bash
# Builds the image for the current commit and rolls it out to one environment.
set -euo pipefail

environment=\${1:?usage: deploy.sh <environment>}
registry=\${REGISTRY:-registry.brindlecove.dev}
sha=$(git rev-parse --short=12 HEAD)
image="$registry/orbisco:$sha"

echo "Building $image"
docker build --pull -t "$image" .
docker push "$image"

echo "Rolling out to $environment"
kubectl --context "vantor-$environment" -n orbisco set image deployment/orbisco-api api="$image"
kubectl --context "vantor-$environment" -n orbisco rollout status deployment/orbisco-api --timeout=180s

echo "Deployed $sha to $environment"
`,
  extras: [
    `if [[ "$environment" == production && -n "$(git status --porcelain)" ]]; then
  echo "Refusing to deploy a dirty tree to production" >&2
  exit 1
fi
`,
  ],
  renames: [
    ['--timeout=180s', '--timeout=300s'],
    ['orbisco-api', 'orbisco-web'],
  ],
  section: /^\w+\s*\(\)\s*\{|^function\b/,
};

const dockerfile: CodeSample = {
  language: 'dockerfile',
  paths: ['Dockerfile', 'deploy/worker.Dockerfile'],
  base: `FROM node:20-alpine AS build
WORKDIR /app
COPY package.json package-lock.json ./
RUN npm ci
COPY . .
RUN npm run build && npm prune --omit=dev

FROM node:20-alpine
ENV NODE_ENV=production
WORKDIR /app
COPY --from=build /app/node_modules ./node_modules
COPY --from=build /app/dist ./dist
USER node
EXPOSE 8080
HEALTHCHECK --interval=10s --timeout=3s CMD wget -qO- http://127.0.0.1:8080/healthz || exit 1
CMD ["node", "dist/main.js"]
`,
  extras: [
    `RUN apk add --no-cache tini
ENTRYPOINT ["/sbin/tini", "--"]
`,
  ],
  renames: [
    ['node:20-alpine', 'node:22-alpine'],
    ['--interval=10s', '--interval=15s'],
  ],
  section: /^FROM\b/,
};

const protobuf: CodeSample = {
  language: 'protobuf',
  paths: ['proto/billing/v1/invoices.proto'],
  base: `syntax = "proto3";

package billing.v1;

import "google/protobuf/timestamp.proto";

service InvoiceService {
  rpc GetInvoice(GetInvoiceRequest) returns (Invoice);
  rpc ListOverdue(ListOverdueRequest) returns (ListOverdueResponse);
}

message Invoice {
  string id = 1;
  string customer_id = 2;
  int64 total_minor = 3;
  string currency = 4;
  google.protobuf.Timestamp due_on = 5;
  google.protobuf.Timestamp settled_at = 6;
}

message GetInvoiceRequest {
  string id = 1;
}

message ListOverdueRequest {
  int32 page_size = 1;
  string page_token = 2;
}

message ListOverdueResponse {
  repeated Invoice invoices = 1;
  string next_page_token = 2;
}
`,
  extras: [
    `  rpc VoidInvoice(VoidInvoiceRequest) returns (Invoice);
`,
    `  string voided_reason = 7;
`,
  ],
  renames: [
    ['page_size', 'limit'],
    ['customer_id', 'account_id'],
  ],
  section: /^(message|service|enum)\b/,
};

export const CODE_SAMPLES = {
  typescript,
  tsx,
  go,
  rust,
  python,
  sql,
  yaml,
  css,
  markdown,
  json,
  toml,
  shell,
  dockerfile,
  protobuf,
} as const;

export type SampleName = keyof typeof CODE_SAMPLES;
