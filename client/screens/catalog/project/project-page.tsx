import { Construction } from 'lucide-react';
import { EmptyState, PageHeader } from '../../../shell/components';

/** Stands in for the project screen until it is built. */
export function ProjectPage() {
  return (
    <div className="flex flex-col gap-4">
      <PageHeader title="Project" />
      <EmptyState
        icon={<Construction />}
        title="Coming soon"
        description="It will show one project with its repositories, environments and activity."
      />
    </div>
  );
}
