import type { SampleName } from '../diff/code-samples';
import type { Rng } from '../data/prng';
import type { Milestone } from '../data/records';
import type { LabelRow, ProjectRow, RepositoryRow } from '../data/rows';
import type { Store } from '../data/store';
import type { People } from './people';
import type { SeedClock } from './seed-clock';
import { LABELS, MILESTONES } from './vocabulary';

export interface RepositorySpec {
  name: string;
  description: string;
  /** Kinds of files its changes touch, with weights. */
  samples: [SampleName, number][];
  checks: string[];
  pullRequests: number;
  directCommits: number;
  issues: number;
  private: boolean;
}

interface ProjectSpec {
  organization: keyof People['organizations'];
  owner: string;
  name: string;
  slug: string;
  description: string;
  repositories: RepositorySpec[];
}

const NODE_CHECKS = ['build', 'lint', 'typecheck', 'unit tests', 'e2e (chromium)', 'security scan'];
const GO_CHECKS = ['go build', 'go vet', 'go test ./...', 'golangci-lint'];
const RUST_CHECKS = ['cargo build', 'cargo clippy', 'cargo test', 'cargo deny'];
const PYTHON_CHECKS = ['ruff', 'mypy', 'pytest'];
const INFRA_CHECKS = ['yamllint', 'kubeconform', 'shellcheck'];
const DOCS_CHECKS = ['markdownlint', 'link check'];
const UI_CHECKS = ['build', 'lint', 'vitest', 'storybook snapshots'];

const PROJECTS: ProjectSpec[] = [
  {
    organization: 'brindlecove',
    owner: 'brindlecove',
    name: 'Orbisco',
    slug: 'orbisco',
    description: 'Payments and checkout for Brindlecove storefronts.',
    repositories: [
      {
        name: 'orbisco',
        description: 'Checkout API, gateway client and settlement worker.',
        samples: [
          ['typescript', 8],
          ['tsx', 4],
          ['sql', 2],
          ['yaml', 2],
          ['json', 1],
          ['markdown', 1],
          ['css', 1],
          ['dockerfile', 1],
          ['shell', 1],
        ],
        checks: NODE_CHECKS,
        pullRequests: 150,
        directCommits: 60,
        issues: 60,
        private: true,
      },
      {
        name: 'orbisco-billing',
        description: 'Invoice settlement and ledger posting in Go.',
        samples: [
          ['go', 8],
          ['sql', 2],
          ['protobuf', 2],
          ['yaml', 1],
          ['dockerfile', 1],
        ],
        checks: GO_CHECKS,
        pullRequests: 40,
        directCommits: 30,
        issues: 20,
        private: true,
      },
      {
        name: 'orbisco-infra',
        description: 'Helm charts, CI workflows and deploy scripts.',
        samples: [
          ['yaml', 6],
          ['shell', 3],
          ['dockerfile', 2],
          ['markdown', 1],
        ],
        checks: INFRA_CHECKS,
        pullRequests: 25,
        directCommits: 20,
        issues: 8,
        private: true,
      },
    ],
  },
  {
    organization: 'brindlecove',
    owner: 'brindlecove',
    name: 'Ledgerline',
    slug: 'ledgerline',
    description: 'Double-entry ledger service and bank reconciliation.',
    repositories: [
      {
        name: 'ledgerline',
        description: 'The ledger service.',
        samples: [
          ['rust', 8],
          ['toml', 2],
          ['sql', 2],
          ['markdown', 1],
        ],
        checks: RUST_CHECKS,
        pullRequests: 35,
        directCommits: 30,
        issues: 15,
        private: true,
      },
      {
        name: 'ledgerline-docs',
        description: 'Public documentation of the ledger API.',
        samples: [
          ['markdown', 6],
          ['yaml', 1],
        ],
        checks: DOCS_CHECKS,
        pullRequests: 10,
        directCommits: 15,
        issues: 4,
        private: false,
      },
    ],
  },
  {
    organization: 'brindlecove',
    owner: 'brindlecove',
    name: 'Tidewatch',
    slug: 'tidewatch',
    description: 'Coastal sensor ingestion and surge alerting.',
    repositories: [
      {
        name: 'tidewatch',
        description: 'Collectors, alert rules and the time-series store.',
        samples: [
          ['python', 8],
          ['toml', 1],
          ['yaml', 2],
          ['shell', 1],
          ['sql', 1],
        ],
        checks: PYTHON_CHECKS,
        pullRequests: 30,
        directCommits: 25,
        issues: 12,
        private: true,
      },
    ],
  },
  {
    organization: 'brindlecove',
    owner: 'brindlecove',
    name: 'Harbor UI',
    slug: 'harbor-ui',
    description: 'Design system and storefront shell.',
    repositories: [
      {
        name: 'harbor-ui',
        description: 'Components, tokens and the storefront shell.',
        samples: [
          ['tsx', 6],
          ['typescript', 3],
          ['css', 3],
          ['json', 1],
          ['markdown', 1],
        ],
        checks: UI_CHECKS,
        pullRequests: 30,
        directCommits: 25,
        issues: 12,
        private: true,
      },
    ],
  },
  {
    organization: 'corvane',
    owner: 'corvane',
    name: 'Corvane Web',
    slug: 'corvane-web',
    description: 'Marketing site and customer portal.',
    repositories: [
      {
        name: 'corvane-web',
        description: 'Next-generation customer portal.',
        samples: [
          ['tsx', 5],
          ['typescript', 3],
          ['css', 2],
          ['json', 1],
        ],
        checks: UI_CHECKS,
        pullRequests: 20,
        directCommits: 20,
        issues: 8,
        private: true,
      },
    ],
  },
  {
    organization: 'corvane',
    owner: 'corvane',
    name: 'Sprocket',
    slug: 'sprocket',
    description: 'Job runner for scheduled exports.',
    repositories: [
      {
        name: 'sprocket',
        description: 'A small job runner in Go.',
        samples: [
          ['go', 6],
          ['yaml', 1],
          ['markdown', 1],
        ],
        checks: GO_CHECKS,
        pullRequests: 12,
        directCommits: 15,
        issues: 5,
        private: true,
      },
    ],
  },
  {
    organization: 'halvard',
    owner: 'halvard',
    name: 'Halvard Core',
    slug: 'halvard-core',
    description: 'Telemetry core of the Halvard fleet.',
    repositories: [
      {
        name: 'halvard-core',
        description: 'Fleet telemetry in Rust.',
        samples: [
          ['rust', 6],
          ['toml', 1],
        ],
        checks: RUST_CHECKS,
        pullRequests: 10,
        directCommits: 12,
        issues: 5,
        private: true,
      },
    ],
  },
];

export interface SeededRepository {
  row: RepositoryRow;
  spec: RepositorySpec;
  project: ProjectRow;
  organizationId: string;
  labels: LabelRow[];
  milestones: Milestone[];
}

export interface Catalog {
  projects: ProjectRow[];
  repositories: SeededRepository[];
}

export function seedCatalog(store: Store, rng: Rng, clock: SeedClock, people: People): Catalog {
  const projects: ProjectRow[] = [];
  const repositories: SeededRepository[] = [];
  for (const spec of PROJECTS) {
    const organization = people.organizations[spec.organization];
    const created = clock.daysAgo(rng.int(220, 400));
    const project = store.projects.insert({
      id: rng.uuid(),
      organization_id: organization.id,
      name: spec.name,
      slug: spec.slug,
      description: spec.description,
      created_at: created,
      updated_at: clock.daysAgo(rng.int(0, 20)),
    });
    projects.push(project);
    for (const repo of spec.repositories) {
      const row = store.repositories.insert({
        id: rng.uuid(),
        project_id: project.id,
        name: repo.name,
        full_name: `${spec.owner}/${repo.name}`,
        description: repo.description,
        default_branch: 'main',
        private: repo.private,
        provider: 'GitHub',
        clone_url: `https://github.com/${spec.owner}/${repo.name}.git`,
        local_path: null,
        stars: rng.int(0, 240),
        created_at: created,
        updated_at: clock.hoursAgo(rng.int(1, 72)),
      });
      const labels = LABELS.map(([name, color]) =>
        store.labels.insert({ id: rng.uuid(), repository_id: row.id, name, color }),
      );
      const milestones = rng.sample(MILESTONES, 3).map((title, index) => ({
        id: rng.uuid(),
        title,
        progress: rng.int(10, 95),
        due_on: index === 2 ? null : clock.daysAhead(rng.int(7, 90)),
      }));
      repositories.push({
        row,
        spec: repo,
        project,
        organizationId: organization.id,
        labels,
        milestones,
      });
    }
  }
  return { projects, repositories };
}
